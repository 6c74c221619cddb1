#pragma once

#include "Scripts/Festival/Stage/StageProps.h"

namespace Kovalune::Festival {

/// A fixed pool of small flying things. When all are in the air, a new one takes the place of the oldest.
class Motes {
public:
    struct Launch {
        Engine::Vec2 Position{};
        Engine::Vec2 Velocity{};
        float Size = 1;
        float Growth = 0; ///< Over the whole life, as a share of `Size`.
        float Life = 1;   ///< Seconds.
        Engine::Color Color;
    };

    /// Motes rise under a negative `gravity`.
    Motes(StageProps props, const std::string& name, const Engine::Sprite* sprite, int count, float gravity, int order);

    void Emit(const Launch& launch);
    void Tick(float delta);

private:
    /// In the air while its renderer is enabled.
    struct Mote : Launch {
        Engine::SpriteRenderer* Renderer = nullptr;
        float Age = 0;
    };

    std::vector<Mote> _motes;
    float _gravity;
    std::size_t _next = 0;
};

}
