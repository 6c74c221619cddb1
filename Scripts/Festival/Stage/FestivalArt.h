#pragma once

#include "Engine/Base/Maths.h"
#include "Scripts/Village/VillageArt.h"

#include <span>

namespace Engine {
class Assets;
}

namespace Kovalune::Festival {

using Frames = std::vector<const Engine::Sprite*>;

/// The frame at `index`, which is not negative, going round and round. Null when there is no frame.
inline const Engine::Sprite* FrameAt(std::span<const Engine::Sprite* const> frames, int index) {
    return frames.empty() ? nullptr : frames[static_cast<std::size_t>(index) % frames.size()];
}

struct EgungunSet {
    Frames Calm;
    Frames Whirl;

    void Map(Engine::JsonMapper& json);
};

/// The pictures of the show: "Data/FestivalArt.json". Whatever is missing from it is left out of the stage.
struct FestivalArt {
    std::vector<EgungunSet> Egungun; ///< One dancer each; the dances are laid out for three.
    std::vector<Frames> Gelede;      ///< The left pair, then the right one.
    std::vector<Frames> Spectators;  ///< At rest, then cheering.
    std::vector<Frames> Musicians;   ///< Three kinds, each in the two halves of a stroke.
    Frames Crowd;                    ///< The rows of the foreground, the nearest last.
    Frames Garlands;
    const Engine::Sprite* NightSky = nullptr;
    const Engine::Sprite* DawnSky = nullptr;
    const Engine::Sprite* Sand = nullptr;
    const Engine::Sprite* Torch = nullptr; ///< Its pivot is at its foot.
    const Engine::Sprite* Flame = nullptr;
    const Engine::Sprite* Rooster = nullptr;
    const Engine::Sprite* Shadow = nullptr;
    Kovalune::Village::VillageArt Village; ///< For the houses and the trees behind the square.

    static FestivalArt Load(Engine::Assets& assets);

    void Map(Engine::JsonMapper& json);
};

}
