#pragma once

#include "Engine/Base/Rect.h"
#include "Engine/Scene/Component.h"
#include "Scripts/Village/Water/WaterGlint.h"

#include <vector>

namespace Engine {
class Sprite;
}

namespace Kovalune::Village {

/// What all water shares: a surface that slides with the current, decor that sways on it, and glints of the moon.
/// It is only decoration: no rule of the night reads it.
class LivingWater : public Engine::Component {
public:
    void Update() override;

protected:
    /// Something that sways around the place where it was put.
    struct Drifter {
        Drifter(Engine::Object& body, float phase);

        Engine::Object* Body;
        Engine::Vec2 Home;
        float Phase; ///< Radians.
    };

    /// Where the next glint of the moon is born.
    virtual Engine::Vec2 MoonSpot() = 0;

    /// Sets the water going, at `current` world units per second. Only a tiled surface can show that it slides.
    void Flow(Engine::SpriteRenderer* surface, float current, const std::vector<Engine::Object*>& floating);

    std::vector<WaterGlint> CreateGlints(const char* name, const Engine::Sprite* sprite, int count,
                                         const WaterGlint::Look& look);

    float RandomPhase() const { return Chance().Range(0, Engine::TwoPi); }
    Engine::Vec2 RandomPoint(const Engine::Rect& area) const;

private:
    std::vector<Drifter> _floating;
    std::vector<WaterGlint> _moon;
    Engine::Object* _surface = nullptr;
    Engine::Vec2 _surfaceHome{};
    float _tileWidth = 0;
    float _current = 0;
};

}
