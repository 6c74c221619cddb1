#pragma once

#include "Scripts/Enemies/EnemyBase.h"
#include "Scripts/Enemies/HouseTarget.h"

namespace Kovalune::Enemies {

class Pirogue;

/// The "voleur": lurks until a lamp goes out, takes the house at once and runs for the edge of the village. Caught by
/// the guardian on the way, he gives the house back. One who enters the night on the water comes by pirogue.
class Thief final : public EnemyBase {
public:
    Engine::Event<Village::House&> OnLootRecovered;

    bool IsCarryingLoot() const;
    bool IsAboard() const { return _aboard; }
    int Points() const override { return EnemyBase::Points() * (IsCarryingLoot() ? _lootBonus : 1); }

    void Map(Engine::JsonMapper& json) override;

private:
    void OnDestroy() override;
    void OnBound() override;
    void OnDispelledByGuardian() override;
    void Behave(float deltaTime) override;

    void Prowl(float deltaTime);
    void Steal(Village::House& house);
    bool CrossesWater(Engine::Vec2 destination) const;
    void Flee(float deltaTime);
    void Sail();
    void Embark();
    void Land();

    float _lurkDistance = 2.2f;
    float _fleeSpeedFactor = 1.6f;
    int _lootBonus = 3;
    std::vector<const Engine::Sprite*> _paddleFrames;
    float _paddleRate = 2.5f;
    std::vector<const Engine::Sprite*> _pirogueHeadings;

    HouseTarget _target{HouseTarget::Preference::OpenThenLit};
    Engine::Handle<Village::House> _looted;
    Engine::Handle<Pirogue> _pirogue;
    Engine::Vec2 _exit{};
    bool _fleesByWater = false;
    bool _aboard = false;
};

}
