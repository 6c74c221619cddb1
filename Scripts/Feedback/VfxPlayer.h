#pragma once

#include "Engine/Graphics/SpriteRenderer.h"

#include <array>

namespace Kovalune::Feedback {

/// Sparks, rings and flashes, over everything else. They come from a fixed pool that is used strictly in turn, so a
/// storm of effects cuts the oldest ones short. Sizes are diameters in world units; times are game time.
class VfxPlayer final : public Engine::Component {
public:
    static constexpr std::size_t PoolSize = 160;

    /// Sparks that fly out all around, slow down and shrink.
    void Burst(Engine::Vec2 position, Engine::Color color, int count, float speed, float lifetime, float size);
    void Ring(Engine::Vec2 position, Engine::Color color, float fromDiameter, float toDiameter, float lifetime);
    void Flash(Engine::Vec2 position, Engine::Color color, float diameter, float lifetime);

    /// A bolt from the sky, and a flash where it strikes.
    void Lightning(Engine::Vec2 position);

private:
    struct Motion {
        Engine::Color Color;
        float Lifetime = 0;
        float StartScale = 0;
        float EndScale = 0;
        Engine::Vec2 Velocity{};
        float Drag = 0; // per second
    };

    struct Particle : Motion {
        Engine::SpriteRenderer* Renderer = nullptr; // on a child object; enabled while the particle lives
        float Age = 0;
    };

    void OnCreate() override;
    void Update() override;

    void Emit(const Engine::Sprite* sprite, Engine::Vec2 position, const Motion& motion);
    static void Apply(const Particle& particle);

    std::array<Particle, PoolSize> _particles;
    std::size_t _next = 0;
    const Engine::Sprite* _glow = nullptr;
    const Engine::Sprite* _ring = nullptr;
};

}
