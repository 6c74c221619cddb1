#pragma once

#include "Scripts/Festival/Stage/Sky.h"
#include "Scripts/Festival/Stage/Torches.h"

namespace Kovalune::Festival {

/// The square without its people: the sky, a row of houses with their rooster, the sand, the garlands and the torches.
class Backdrop {
public:
    // What the camera shows above the painted skies.
    static constexpr Engine::Color NightZenith{0.027f, 0.031f, 0.094f};
    static constexpr Engine::Color DawnZenith{0.153f, 0.204f, 0.431f};

    Backdrop(StageProps props, const FestivalArt& art, StageFrame frame);

    void Tick(const FestivalMoment& moment);

private:
    void BuildHouses(const Village::VillageArt& art);
    void TickRooster(const FestivalMoment& moment);

    StageProps _props;
    Sky _sky;
    Torches _torches;
    Engine::SpriteRenderer& _sand;
    Engine::SpriteRenderer& _rooster;
    std::vector<Engine::SpriteRenderer*> _houses; // and their trees
    std::vector<Engine::SpriteRenderer*> _garlands;
};

}
