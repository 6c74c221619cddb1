/*
 * Drives a scene from the host's clock, input and events. Frame sets the order in which the
 * scene's parts run, Run repeats it until the host quits, and Quit notifies the scene before
 * draining HTTP requests, so that those sent in reply to the notice are included.
 */
#include "Engine/Host/Runtime.h"

#include "Engine/Net/HttpClient.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/UI/Panel.h"

namespace Engine {

void Runtime::Frame() {
    GameTime& time = _scene.Time();
    _events.clear();
    time.BeginFrame(_host.BeginFrame(_events));
    _scene.StartNewcomers();
    for (const AppEvent event : _events)
        Deliver(event);
    auto& panel = _scene.System<UI::Panel>();
    panel.HandleInput();

    auto& physics = _scene.System<PhysicsWorld>();
    // Runs as often as the frame's time calls for, perhaps not at all; Interpolate then blends for
    // the time left over.
    while (time.NextFixedStep()) {
        _scene.FixedUpdate();
        physics.Step(GameTime::FixedDelta);
    }
    physics.Interpolate(time.FixedBlend());

    _scene.Update();
    _scene.Routines().ResumeDue();
    _scene.LateUpdate();
    panel.Update();
    _host.Draw(_scene);
    _scene.FreeDead();
    panel.FreeDead();
}

void Runtime::Run() {
    while (!_host.IsQuitting())
        Frame();
    Quit();
}

void Runtime::Quit() {
    _scene.NotifyQuit();
    _scene.System<HttpClient>().Drain(FarewellSeconds);
}

void Runtime::Deliver(AppEvent event) {
    // The press is cancelled before the scene hears of the change.
    if (event == AppEvent::WentToBackground || event == AppEvent::LostFocus)
        _scene.System<UI::Panel>().CancelPress();
    switch (event) {
    case AppEvent::WentToBackground: _scene.NotifyPaused(true); break;
    case AppEvent::CameToForeground: _scene.NotifyPaused(false); break;
    case AppEvent::LostFocus: _scene.NotifyFocus(false); break;
    case AppEvent::GainedFocus: _scene.NotifyFocus(true); break;
    }
}

}
