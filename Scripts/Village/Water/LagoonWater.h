#pragma once

#include "Scripts/Village/VillageRuntime.h"
#include "Scripts/Village/Water/LivingWater.h"

namespace Kovalune::Village {

/// The water of a village on stilts, where the whole ground is lagoon: houses and lamps are mirrored in it, and the
/// guardian crosses it on a raft, leaving a wake.
class LagoonWater final : public LivingWater {
public:
    void Fill(const VillageRuntime& village, Engine::SpriteRenderer& ground,
              const std::vector<Engine::Object*>& floating);

    void Update() override;

private:
    struct Reflection {
        const Engine::SpriteRenderer* Walls;
        Engine::SpriteRenderer* Image;
    };

    Engine::Vec2 MoonSpot() override { return RandomPoint(_visible); }
    void Reflect(const House& house);
    void ShineWake();

    std::vector<Drifter> _lampRipples;
    std::vector<Reflection> _reflections;
    std::vector<WaterGlint> _wake;
    Engine::Handle<Guardian::GuardianController> _guardian;
    Engine::Rect _visible;
    std::size_t _nextWake = 0;
    float _nextWakeAt = 0; // game time
};

}
