/*
 * Creates the objects of a night in the scene, adds their components and hands them to the
 * director. The scene holds the components, while the returned rig only refers to them, so it must
 * not be used after the scene is gone.
 */
#include "Scripts/Run/NightRig.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Scene/Scene.h"
#include "Scripts/Core/DrumConductor.h"
#include "Scripts/Core/TouchIntent.h"
#include "Scripts/Enemies/WaveDirector.h"
#include "Scripts/Guardian/GuardianController.h"
#include "Scripts/Guardian/GuardianCords.h"
#include "Scripts/Guardian/GuardianVisual.h"
#include "Scripts/Run/NightClock.h"
#include "Scripts/Run/NightDirector.h"
#include "Scripts/Village/VillageRuntime.h"

namespace Kovalune::Run {

NightRig NightRig::Create(Engine::Scene& scene, const Village::VillageDefinition* definition, int nightNumber,
                          bool beginOnStart) {
    // Components update in the order they are made: the beat and the finger first, then what answers them.
    Engine::Object& systems = scene.Create("Systèmes");
    systems.Add<Engine::AudioSource>();
    auto& drum = systems.Add<Core::DrumConductor>();
    auto& touch = systems.Add<Core::TouchIntent>();
    auto& clock = systems.Add<NightClock>();

    auto& waves = scene.Create("Vagues").Add<Enemies::WaveDirector>();
    auto& village = scene.Create("Village").Add<Village::VillageRuntime>();

    Engine::Object& kovalune = scene.Create("Kovalune");
    kovalune.Add<Engine::Body>();
    kovalune.Add<Engine::CircleCollider>(Guardian::GuardianController::DefaultBodyRadius);
    auto& guardian = kovalune.Add<Guardian::GuardianController>();
    auto& cords = kovalune.Add<Guardian::GuardianCords>();
    auto& visual = kovalune.Add<Guardian::GuardianVisual>();

    // The director shares an object with the drum and the clock but is added last, since its
    // constructor needs references to all the others. It therefore also updates after the clock,
    // and reads the progress of the current frame.
    auto& director = systems.Add<NightDirector>(drum, touch, guardian, cords, visual, village, waves, clock);
    director.SetNight(definition, nightNumber, beginOnStart);
    // Values are matched to fields by position, so this list must follow the order in which
    // `NightRig` declares them.
    return {drum, touch, clock, waves, village, guardian, cords, visual, director};
}

}
