#pragma once

#include "Scripts/Festival/Stage/FestivalArt.h"
#include "Scripts/Festival/Stage/StageFrame.h"
#include "Scripts/Festival/Stage/StageProps.h"

namespace Kovalune::Festival {

/// The stars and the moon, and the dawn that puts them out.
class Sky {
public:
    Sky(StageProps props, const FestivalArt& art, StageFrame frame);

    /// `dawn` goes from 0 to 1.
    void Tick(float dawn);

private:
    /// The moon or the sun.
    struct Orb {
        Engine::SpriteRenderer* Halo;
        Engine::SpriteRenderer* Disc;
    };

    Engine::SpriteRenderer& AddCloth(std::string name, const Engine::Sprite* sprite, int layer);

    StageProps _props;
    Engine::SpriteRenderer* _dawnSky;
    std::vector<Engine::SpriteRenderer*> _stars;
    Orb _moon;
    Orb _sun;
};

}
