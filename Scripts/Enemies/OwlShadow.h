#pragma once

#include "Scripts/Enemies/EnemyBase.h"
#include "Scripts/Enemies/HouseTarget.h"

namespace Kovalune::Enemies {

/// The common spirit: it blows a lamp out at close range, then settles on the dark threshold and takes the house.
class OwlShadow final : public EnemyBase {
public:
    void Map(Engine::JsonMapper& json) override;

private:
    void Behave(float deltaTime) override;
    void Wander(float deltaTime);

    float _blowRange = 1.1f;
    float _retargetSeconds = 0.6f;
    float _enterSeconds = 1.2f;
    HouseTarget _target{HouseTarget::Preference::OpenThenLit};
    float _onThreshold = 0; // seconds spent there without a break
};

}
