#pragma once

#include "Engine/Scene/Component.h"
#include "Scripts/Guardian/SpinState.h"
#include "Scripts/Run/Bo/BoLoadout.h"

#include <vector>

namespace Engine {
class TrailRenderer;
}

namespace Kovalune::Guardian {
class GuardianController;
}

namespace Kovalune::Village {
class House;
class VillageRuntime;
}

namespace Kovalune::Run::Bo {

/// The four talismans that act during the night: Legba's statuette, Dan's trail, Heviosso's lightning and Sakpata's
/// healing. The other eight only change numbers, which `BoLoadout` gives.
class BoNightEffects final : public Engine::Component {
public:
    Engine::Event<Engine::Vec2> OnLightning; ///< Carries the place of each enemy struck.
    Engine::Event<Village::House&> OnHealed;

    void Begin(BoLoadout loadout, Village::VillageRuntime& village, Guardian::GuardianController& guardian);
    void End();

private:
    struct TrailPoint {
        Engine::Vec2 Position;
        float LaidAt; // game time
    };

    void Update() override;
    void OnDestroy() override { End(); }

    void BuildStatue();
    void BuildTrail();
    void SlowNearPlaza();
    void UpdateTrail();
    void HandleDash(Guardian::SpinTiming timing);
    void StrikeLightning();
    void HealHouse();

    BoLoadout _loadout;
    Engine::Handle<Village::VillageRuntime> _village;
    Engine::Handle<Guardian::GuardianController> _guardian;
    Engine::Handle<Engine::Object> _statue;
    Engine::Handle<Engine::TrailRenderer> _trailRenderer;
    std::vector<TrailPoint> _trail; // oldest first
    float _trailUntil = 0;          // game time
    int _perfects = 0;
};

}
