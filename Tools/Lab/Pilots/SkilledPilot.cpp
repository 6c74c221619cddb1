#include "Tools/Lab/Pilots/SkilledPilot.h"

#include "Engine/Graphics/Camera.h"
#include "Engine/Host/HeadlessHost.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Panel.h"
#include "Scripts/Core/DrumConductor.h"
#include "Scripts/Guardian/GuardianController.h"
#include "Scripts/Run/NightDirector.h"
#include "Scripts/Village/VillageRuntime.h"

namespace Kovalune::Lab {

using Engine::Vec2;

namespace {

// The hand, in world units and seconds.
constexpr float HandSpeed = 14;
constexpr float Lead = 1.5f;       // how far the finger runs ahead of the guardian
constexpr float StirRadius = 1.2f; // of the circles that keep the guardian spinning on the spot
constexpr float StirTurnsPerSecond = 1.5f;

constexpr float SwipeSpeed = 20;
constexpr double SwipeSeconds = 0.1;
constexpr double LiftSeconds = 0.2;
constexpr double RestSeconds = 1.5;  // between two flicks
constexpr float TimingError = 0.06f; // at worst, on either side of the beat
constexpr float DashWorthDistance = 5;

}

void SkilledPilot::OnCreate() {
    // One night may follow another without a frame between them.
    _director.OnNightBegan.Subscribe(*this, &SkilledPilot::LetGo);
}

void SkilledPilot::Update() {
    if (!_director.IsRunning() || Time().Delta() == 0) {
        LetGo();
        return;
    }
    const double now = _director.Drum().Now();
    if (!_playing)
        Begin(now);
    Glance(now);
    if (now < _pressAt)
        return;
    PlanFlick(now);
    if (!Swipe(now))
        Steer();
}

void SkilledPilot::LetGo() {
    _playing = false;
    _flick.reset();
    Lift();
}

void SkilledPilot::Begin(double now) {
    _playing = true;
    _ways.Survey(_director.VillageRuntime().Layout());
    _sightings.fill({_director.Guardian().Position()});
    _glanceAt = now;
    _pressAt = _restUntil = now + GlanceSeconds * GlancesToReact;
}

void SkilledPilot::Glance(double now) {
    for (; _glanceAt <= now; _glanceAt += GlanceSeconds) {
        std::shift_left(_sightings.begin(), _sightings.end(), 1);
        _sightings.back() = LookOut(_director.VillageRuntime());
    }
}

void SkilledPilot::PlanFlick(double now) {
    if (_flick || !_pressed || now < _restUntil || !WantsFlick())
        return;
    const Core::DrumConductor& drum = _director.Drum();
    const double untilBeat = (1 - drum.Phase()) * drum.SecondsPerBeat();
    if (untilBeat < SwipeSeconds + TimingError)
        return;
    // The sum of two draws: small errors are the most common.
    float error = _errors.Real();
    error -= _errors.Real();
    _flick = {now + untilBeat + error * TimingError};
}

bool SkilledPilot::WantsFlick() const {
    const Guardian::GuardianController& guardian = _director.Guardian();
    return guardian.State() != Guardian::SpinState::Trance || Goal().NeedsPerfectSpin ||
           glm::distance(guardian.Position(), Goal().Position) > DashWorthDistance;
}

bool SkilledPilot::Swipe(double now) {
    if (!_flick)
        return false;
    const double left = _flick->LiftAt - now - Time().Delta(); // what is done now is seen in the next frame
    if (left > SwipeSeconds)
        return false;

    if (left < Time().Delta() / 2) {
        // The finger is still on its way when it leaves the screen, and lifts where it has got to by then.
        if (_flick->Direction)
            _finger += *_flick->Direction * SwipeSpeed * Time().Delta();
        Lift(ScreenPoint());
        _flick.reset();
        _pressAt = now + LiftSeconds;
        _restUntil = now + RestSeconds;
        return true;
    }
    if (!_flick->Direction)
        _flick->Direction = Heading();
    _finger += *_flick->Direction * SwipeSpeed * Time().Delta();
    Touch();
    return true;
}

void SkilledPilot::Steer() {
    const Vec2 guardian = _director.Guardian().Position();
    _stirAngle += StirTurnsPerSecond * Engine::TwoPi * Time().Delta();
    const bool hasArrived = glm::distance(guardian, Goal().Position) < Lead;
    const Vec2 aim =
        hasArrived ? Goal().Position + Engine::Direction(_stirAngle) * StirRadius : guardian + Heading() * Lead;
    _finger = _pressed ? Engine::MoveTowards(_finger, aim, HandSpeed * Time().Delta()) : aim;
    Touch();
}

Vec2 SkilledPilot::Heading() {
    return _ways.Heading(_director.Guardian().Position(), Goal().Position);
}

Vec2 SkilledPilot::ScreenPoint() {
    return glm::clamp(Engine::Camera::Main(Scene())->WorldToScreen(_finger), Vec2(), _host.ScreenSize());
}

void SkilledPilot::Touch() {
    const Vec2 point = ScreenPoint();
    if (_pressed) {
        _host.Controls().MovePointer(point);
    } else {
        // A press that begins on a button would never reach the guardian.
        const bool isOverInterface = Scene().System<Engine::UI::Panel>().TakesTouchAt(point);
        _host.Controls().Press(isOverInterface ? _host.ScreenSize() / 2.f : point);
        _pressed = true;
    }
}

void SkilledPilot::Lift(std::optional<Vec2> at) {
    if (!std::exchange(_pressed, false))
        return;
    if (at)
        _host.Controls().Release(*at);
    else
        _host.Controls().Release();
}

}
