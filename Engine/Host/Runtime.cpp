#include "Engine/Host/Runtime.h"

#include "Engine/Physics/PhysicsWorld.h"

namespace Engine {

void Runtime::Frame() {
    GameTime& time = _scene.Time();
    _events.clear();
    time.BeginFrame(_host.BeginFrame(_events));
    _scene.StartNewcomers();
    for (const AppEvent event : _events)
        Deliver(event);

    auto& physics = _scene.System<PhysicsWorld>();
    while (time.NextFixedStep()) {
        _scene.FixedUpdate();
        physics.Step(GameTime::FixedDelta);
    }
    physics.Interpolate(time.FixedBlend());

    _scene.Update();
    _scene.Routines().ResumeDue();
    _scene.LateUpdate();
    _host.Draw(_scene);
    _scene.FreeDead();
}

void Runtime::Run() {
    while (!_host.IsQuitting())
        Frame();
    Quit();
}

void Runtime::Quit() {
    _scene.NotifyQuit();
}

void Runtime::Deliver(AppEvent event) {
    switch (event) {
    case AppEvent::WentToBackground: _scene.NotifyPaused(true); break;
    case AppEvent::CameToForeground: _scene.NotifyPaused(false); break;
    case AppEvent::LostFocus: _scene.NotifyFocus(false); break;
    case AppEvent::GainedFocus: _scene.NotifyFocus(true); break;
    }
}

}
