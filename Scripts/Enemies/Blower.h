#pragma once

#include "Scripts/Enemies/EnemyBase.h"
#include "Scripts/Enemies/HouseTarget.h"

namespace Kovalune::Enemies {

/// The "souffleur": blows the nearest lamp out from afar. Only a trance, or a dash that hits it, drives it off.
class Blower final : public EnemyBase {
public:
    void Map(Engine::JsonMapper& json) override;

private:
    bool IsDispelledByGuardian(float distance) const override;
    void Behave(float deltaTime) override;

    float _blowDistance = 2.6f;
    float _blowStrength = 0.6f; // an owl's breath is 1
    float _retargetSeconds = 1;
    HouseTarget _target{HouseTarget::Preference::Lit};
};

}
