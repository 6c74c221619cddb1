/*
 * Picks the one place the guardian should head for, in a single pass over the night's actors and
 * then the houses. Each trouble costs its distance from the guardian less its worth, and the
 * lowest cost wins. Nothing is kept between calls, so the choice can change from one to the next.
 */
#include "Tools/Lab/Pilots/Lookout.h"

#include "Scripts/Enemies/FireflySwarm.h"
#include "Scripts/Enemies/MotherShadow.h"
#include "Scripts/Enemies/Thief.h"
#include "Scripts/Guardian/GuardianController.h"
#include "Scripts/Village/VillageRuntime.h"

namespace Kovalune::Lab {

using Engine::Vec2;

namespace {

// The detour that each trouble is worth, in world units.
constexpr float FleeingThiefWorth = 8;
constexpr float DarkLampWorth = 5; // a flickering one is worth as much of this as it has lost
constexpr float MotherShadowWorth = 3;
constexpr float SpiritWorth = 1;

float WorthOf(const Enemies::EnemyBase& enemy) {
    if (const auto* thief = dynamic_cast<const Enemies::Thief*>(&enemy); thief && thief->IsCarryingLoot())
        return FleeingThiefWorth;
    return enemy.Is<Enemies::MotherShadow>() ? MotherShadowWorth : SpiritWorth;
}

}

Sighting LookOut(const Village::VillageRuntime& village) {
    const Vec2 guardian = village.Guardian().Position();
    Sighting best{village.Layout().Plaza()};
    // Infinite at first, so the plaza stands only if nothing is weighed.
    float lowestCost = Engine::Infinity;
    const auto weigh = [&](Sighting sighting, float worth) {
        // A thief with loot 12 units away costs 12 - 8 = 4 and beats a plain spirit 6 away, at 6 -
        // 1 = 5. On a tie, the first one weighed stays.
        if (const float cost = glm::distance(guardian, sighting.Position) - worth; cost < lowestCost) {
            lowestCost = cost;
            best = sighting;
        }
    };

    // Fireflies come to the guardian by themselves.
    for (const Village::INightActor* actor : village.Actors())
        if (const auto* enemy = dynamic_cast<const Enemies::EnemyBase*>(actor);
            enemy && !enemy->Is<Enemies::FireflySwarm>())
            weigh({enemy->Position(), enemy->Is<Enemies::MotherShadow>()}, WorthOf(*enemy));

    for (const Village::House* house : village.Houses())
        if (!house->IsTaken() && house->Lamp().State() != Village::LampState::Lit)
            weigh({house->Position()}, DarkLampWorth * house->Lamp().Damage());
    return best;
}

}
