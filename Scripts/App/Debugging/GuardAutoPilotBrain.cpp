/*
 * Chooses the point that the pointer autopilot circles. On creation the brain finds the night
 * director and gives the autopilot a provider that calls ChooseTarget. Each call reads houses,
 * actors and lamps afresh and stores nothing, so the target moves as the night changes.
 */
#include "Scripts/App/Debugging/GuardAutoPilotBrain.h"

#include "Engine/Scene/Scene.h"
#include "Scripts/Core/Debugging/PointerAutoPilot.h"
#include "Scripts/Run/NightDirector.h"
#include "Scripts/Village/House.h"
#include "Scripts/Village/INightActor.h"
#include "Scripts/Village/Lamp.h"
#include "Scripts/Village/VillageRuntime.h"

namespace Kovalune::App::Debugging {

using Engine::Vec2;

namespace {

/// Where the guardian stands to relight a lamp: this many house sizes below the house.
constexpr float Doorstep = 0.9f;

/// The largest float when no house stands.
float DistanceToNearestHouse(const Village::VillageRuntime& village, Vec2 position) {
    float nearest = std::numeric_limits<float>::max();
    for (const Village::House* house : village.Houses())
        if (!house->IsTaken())
            nearest = std::min(nearest, glm::distance(house->Position(), position));
    return nearest;
}

}

void GuardAutoPilotBrain::OnCreate() {
    _director = Scene().Find<Run::NightDirector>();
    if (auto* pilot = Object().Find<Core::Debugging::PointerAutoPilot>())
        pilot->SetTargetProvider([brain = Engine::Handle<GuardAutoPilotBrain>(*this)] {
            // The autopilot holds this provider by itself, so the brain is reached through a
            // handle: once that is empty, there is no target.
            return brain ? brain->ChooseTarget() : std::nullopt;
        });
}

std::optional<Vec2> GuardAutoPilotBrain::ChooseTarget() const {
    if (!_director || !_director->VillageRuntime().IsBuilt())
        return std::nullopt;
    const Village::VillageRuntime& village = _director->VillageRuntime();

    // An enemy with no house left to threaten is never chased.
    std::optional<Vec2> threat;
    float nearest = std::numeric_limits<float>::max();
    for (const Village::INightActor* actor : village.Actors()) {
        // Strictly less: with every house taken, each distance equals the starting maximum, so no
        // actor passes and threat stays empty.
        if (const float distance = DistanceToNearestHouse(village, actor->Position()); distance < nearest) {
            nearest = distance;
            threat = actor->Position();
        }
    }
    if (threat)
        return threat;

    // The first unlit house in the village's order, not the nearest. With a house size of 2 the
    // point lies 1.8 below the house's position.
    for (const Village::House* house : village.Houses())
        if (!house->IsTaken() && house->Lamp().State() != Village::LampState::Lit)
            return house->Position() - Vec2(0, Doorstep * village.Layout().HouseSize());
    return village.Layout().Plaza();
}

}
