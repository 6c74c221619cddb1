#pragma once

#include "Scripts/Festival/FestivalMoment.h"
#include "Scripts/Festival/Stage/FestivalArt.h"
#include "Scripts/Festival/Stage/Motes.h"
#include "Scripts/Festival/Stage/StageFrame.h"

namespace Kovalune::Festival {

/// The four torches of the square and their embers. They catch one by one as the camera comes down, and die at dawn.
class Torches {
public:
    Torches(StageProps props, const FestivalArt& art, StageFrame frame);

    void Tick(const FestivalMoment& moment);

private:
    struct Torch {
        Engine::SpriteRenderer* Flame;
        Engine::SpriteRenderer* Glow;
        Engine::Vec2 Mouth;
    };

    Torch Place(const FestivalArt& art, Engine::Vec2 foot, float scale) const;
    void EmitEmber();

    StageProps _props;
    std::array<Torch, 4> _torches;
    Motes _embers;
    float _sinceEmber = 0;
};

}
