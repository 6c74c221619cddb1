/*
 * Walks to the house its target picks and blows at the lamp once near enough.
 */
#include "Scripts/Enemies/Blower.h"

#include "Engine/Base/Json.h"
#include "Scripts/Village/House.h"
#include "Scripts/Village/Lamp.h"

namespace Kovalune::Enemies {

void Blower::Map(Engine::JsonMapper& json) {
    EnemyBase::Map(json);
    json("blowDistance", _blowDistance);
    json("blowStrength", _blowStrength);
    json("retargetSeconds", _retargetSeconds);
}

bool Blower::IsDispelledByGuardian(float distance) const {
    // Replaces the base rule entirely, so the mapped "dispelledBy" has no effect on this enemy.
    return IsInAura(distance, Guardian::SpinState::Trance) || IsHitByDash(distance);
}

void Blower::Behave(float deltaTime) {
    Village::House* house = _target.Follow(Village(), Position(), Time().Now(), _retargetSeconds);
    if (!house)
        return;
    // Moves or blows, never both in one frame. Scaled by the frame's length, a strength of 0.6
    // adds up to 0.6 per second at any frame rate.
    if (DistanceTo(house->Position()) > _blowDistance)
        MoveTowards(house->Position(), deltaTime);
    else
        house->Lamp().Blow(_blowStrength * deltaTime);
}

}
