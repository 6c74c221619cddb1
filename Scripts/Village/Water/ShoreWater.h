#pragma once

#include "Scripts/Village/Water/LivingWater.h"

namespace Kovalune::Village {

class VillageRuntime;

/// The lake, sea or river along the south of a village, under a path of moonlight. Waves roll in from the sea, and
/// fish ring the lake. A layer whose sprite the art lacks is left out.
class ShoreWater final : public LivingWater {
public:
    /// The surface stops this far below the shore line, under the shore's own band.
    static constexpr float SurfaceInset = 0.6f;

    /// How far below the shore line the ground must reach, to leave no gap.
    static constexpr float GroundOverlap = SurfaceInset + 0.1f;

    /// The village must have art.
    void Fill(const VillageRuntime& village, const Engine::Rect& area, const std::vector<Engine::Object*>& floating);

    /// Moves the water to this height above where it was filled.
    void Rise(float height);

    void Update() override;

private:
    Engine::Vec2 MoonSpot() override;
    Engine::SpriteRenderer& AddTiles(const char* name, const Engine::Sprite& sprite, const Engine::Rect& area,
                                     int order);
    Engine::SpriteRenderer& AddBand(const char* name, const Engine::Sprite& sprite, float centerX, float width,
                                    int order);
    void AddWaves(const Engine::Sprite& sprite, const Engine::Rect& area);
    void AddMoonlight();
    void RollWaves();
    void RingFish();

    std::vector<Engine::SpriteRenderer*> _waves;
    std::vector<WaterGlint> _fishRings;
    Engine::Rect _openWater;
    float _moonX = 0;
    float _shoreY = 0;
    float _nextFishAt = 0; // game time
};

}
