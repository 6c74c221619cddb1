#pragma once

#include "Engine/Scene/Component.h"
#include "Tools/Lab/Pilots/Lookout.h"
#include "Tools/Lab/Pilots/Wayfinder.h"

#include <array>

namespace Engine {
class HeadlessHost;
}

namespace Kovalune::Run {
class NightDirector;
}

namespace Kovalune::Lab {

/// A finger that plays like a practised person, through the host's own pointer. It acts on what it saw a quarter of
/// a second ago, steers around the houses, and lifts its flicks within about 60 ms of the beat.
///
/// It only touches the screen while a night runs, so one pilot may stay in the scene through menus and pauses.
/// Disable it to get the pointer back in mid-night.
class SkilledPilot final : public Engine::Component {
public:
    /// The seed decides the hand's small errors.
    SkilledPilot(Engine::HeadlessHost& host, Run::NightDirector& director, int seed = 0)
        : _host(host), _director(director), _errors(seed) {}

private:
    static constexpr double GlanceSeconds = 0.05;
    static constexpr std::size_t GlancesToReact = 5;

    struct PlannedFlick {
        double LiftAt;
        std::optional<Engine::Vec2> Direction; ///< Settled when the swipe starts.
    };

    void OnCreate() override;
    void Update() override;
    void OnDisable() override { LetGo(); }

    void LetGo();
    void Begin(double now);
    void Glance(double now);
    void PlanFlick(double now);
    bool WantsFlick() const;

    /// False until the swipe starts.
    bool Swipe(double now);
    void Steer();
    Engine::Vec2 Heading();
    const Sighting& Goal() const { return _sightings.front(); }

    /// Where the finger is on the screen, kept within it.
    Engine::Vec2 ScreenPoint();
    void Touch();
    /// Where the finger was last touched, unless told where on the screen.
    void Lift(std::optional<Engine::Vec2> at = std::nullopt);

    Engine::HeadlessHost& _host;
    Run::NightDirector& _director;
    Engine::Random _errors;
    Wayfinder _ways;
    std::array<Sighting, GlancesToReact + 1> _sightings; // oldest first
    std::optional<PlannedFlick> _flick;
    Engine::Vec2 _finger; // world units
    float _stirAngle = 0;
    bool _playing = false;
    bool _pressed = false;

    // Deadlines, on the drum's clock.
    double _glanceAt = 0;
    double _pressAt = 0;
    double _restUntil = 0;
};

}
