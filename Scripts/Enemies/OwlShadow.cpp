/*
 * Deals with a house in two stages: it blows at the lamp until the house is open, then stays on
 * the threshold long enough to take the house and vanish. With no house to follow, it drifts on
 * noise.
 */
#include "Scripts/Enemies/OwlShadow.h"

#include "Engine/Base/Json.h"
#include "Engine/Base/Noise.h"
#include "Scripts/Village/House.h"
#include "Scripts/Village/Lamp.h"

namespace Kovalune::Enemies {

void OwlShadow::Map(Engine::JsonMapper& json) {
    EnemyBase::Map(json);
    json("blowRange", _blowRange);
    json("retargetSeconds", _retargetSeconds);
    json("enterSeconds", _enterSeconds);
}

void OwlShadow::Behave(float deltaTime) {
    Village::House* house = _target.Follow(Village(), Position(), Time().Now(), _retargetSeconds);
    if (!house) {
        Wander(deltaTime);
        return;
    }

    const float distance = DistanceTo(house->Position());
    if (house->IsOpen() && distance <= house->EntryRadius()) {
        _onThreshold += deltaTime;
        if (_onThreshold >= _enterSeconds) {
            house->Take();
            Vanish();
        }
        return;
    }

    // A frame spent blowing or travelling starts the wait on the threshold over.
    _onThreshold = 0;
    if (!house->IsOpen() && distance <= _blowRange)
        house->Lamp().Blow(deltaTime);
    else
        MoveTowards(house->Position(), deltaTime);
}

void OwlShadow::Wander(float deltaTime) {
    const float phase = 0.3f * Time().Now();
    // Subtracting 0.5 centres noise from 0 to 1 on zero; otherwise the drift would lean to one
    // corner.
    const Engine::Vec2 drift(Engine::Noise(phase, 0) - 0.5f, Engine::Noise(0, phase) - 0.5f);
    Object().SetPosition(Position() + drift * Speed * deltaTime);
}

}
