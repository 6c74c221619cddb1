#pragma once

#include "Engine/Scene/Component.h"

#include <optional>

namespace Kovalune::Run {
class NightDirector;
}

namespace Kovalune::App::Debugging {

/// Tells the pointer autopilot where to circle, so that the guardian defends the village by itself: around the enemy
/// closest to a house, else before a lamp that needs relighting, else on the plaza.
/// It steers the pointer autopilot on its own object, which must be added first; the scene must already hold the night
/// rig.
class GuardAutoPilotBrain final : public Engine::Component {
public:
    /// Nothing until a village has been built.
    std::optional<Engine::Vec2> ChooseTarget() const;

private:
    void OnCreate() override;

    Engine::Handle<Run::NightDirector> _director;
};

}
