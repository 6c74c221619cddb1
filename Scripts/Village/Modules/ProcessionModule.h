#pragma once

#include "Scripts/Village/Modules/FigureLook.h"
#include "Scripts/Village/VillageModuleBase.h"

#include <array>

namespace Kovalune::Village {

/// While the Gelede dance, every spirit of the village slows down.
enum class ProcessionKind { Egungun, Gelede };

constexpr auto EnumNames(ProcessionKind) {
    return std::array{"Egungun", "Gelede"};
}

/// A file of masks crosses the village now and then. Touching one stuns the guardian; a crossing left in peace
/// blesses a house, whose lamp is relit.
class ProcessionModule final : public VillageModuleBase {
public:
    /// Carries whether the crossing went untouched.
    Engine::Event<bool> OnCrossed;

    void Map(Engine::JsonMapper& json) override;
    void Update() override;

private:
    void OnActivated() override;
    void SetCrossing(bool crossing);
    void BeginCrossing();
    void PlaceFigures();
    void ResolveGuardianContact();
    void EndCrossing();
    bool Bless();

    ProcessionKind _kind = ProcessionKind::Egungun;
    float _minIntervalSeconds = 18;
    float _maxIntervalSeconds = 30;
    float _speed = 2.2f;
    float _stunSeconds = 2;
    int _figures = 3;
    FigureLook _look{.FrameRate = 4};

    std::vector<Figure> _members; // the leader first
    Engine::Vec2 _from{};
    Engine::Vec2 _to{};
    float _progress = 0;
    bool _crossing = false;
    bool _touched = false;
    float _nextAt = 0; // game time
};

}
