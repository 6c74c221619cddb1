#pragma once

#include "Scripts/Village/Modules/FigureLook.h"
#include "Scripts/Village/VillageModuleBase.h"

#include <array>

namespace Kovalune::Village {

/// A panther moves in surges; a fellow guardian never stops spinning, and faces no side.
enum class AllyKind { Python, Amazon, Panther, FellowGuardian };

constexpr auto EnumNames(AllyKind) {
    return std::array{"Python", "Amazon", "Panther", "FellowGuardian"};
}

/// Friends wander between the houses all night, and dispel every spirit within their reach.
class AllyPatrolModule final : public VillageModuleBase {
public:
    void Map(Engine::JsonMapper& json) override;
    void Update() override;

private:
    struct Ally : Figure {
        Engine::Vec2 Target{};
        float RetargetAt = 0; ///< Game time.
        float Frame = 0;
    };

    void OnActivated() override;
    void Tick(Ally& ally);
    void Animate(Ally& ally, Engine::Vec2 step) const;
    Engine::Vec2 PickTarget();
    float Speed() const;

    AllyKind _kind = AllyKind::Python;
    int _count = 2;
    float _speed = 1.6f;
    float _reach = 0.9f;
    float _retargetSeconds = 4;
    FigureLook _look;
    std::vector<Ally> _allies;
    Engine::Random _random{0}; // seeded by the village and the night
};

}
