#pragma once

#include "Scripts/Village/VillageKinds.h"

#include <vector>

namespace Engine {
class JsonMapper;
class Sprite;
}

namespace Kovalune::Village {

struct HouseSet {
    HouseStyle Style{};
    std::vector<const Engine::Sprite*> Variants;

    void Map(Engine::JsonMapper& json);
};

struct GroundSet {
    Village::Biome Biome{};
    const Engine::Sprite* Tile = nullptr;

    void Map(Engine::JsonMapper& json);
};

struct DecorSet {
    DecorKind Kind{};
    std::vector<const Engine::Sprite*> Variants;

    void Map(Engine::JsonMapper& json);
};

struct LandmarkArt {
    LandmarkKind Kind{};
    const Engine::Sprite* Sprite = nullptr;

    void Map(Engine::JsonMapper& json);
};

struct WaterSet {
    WaterKind Kind{};
    const Engine::Sprite* Surface = nullptr;
    const Engine::Sprite* Shore = nullptr;

    void Map(Engine::JsonMapper& json);
};

/// The painted sprites of the villages: "Data/VillageArt.json". Any look-up may give null; the caller then draws the
/// thing in code, or leaves it out.
struct VillageArt {
    std::vector<HouseSet> Houses;
    std::vector<GroundSet> Grounds;
    std::vector<DecorSet> Decor;
    std::vector<LandmarkArt> Landmarks;
    std::vector<WaterSet> Waters;
    const Engine::Sprite* Wave = nullptr;
    const Engine::Sprite* Rock = nullptr;
    const Engine::Sprite* Raft = nullptr;
    /// Kept in the format, though the village reads none.
    const Engine::Sprite* ContactShadow = nullptr;

    // The seed picks one of the variants.
    const Engine::Sprite* House(HouseStyle style, int seed) const;
    const Engine::Sprite* DecorSprite(DecorKind kind, int seed) const;

    const Engine::Sprite* Ground(Biome biome) const;
    const Engine::Sprite* Landmark(LandmarkKind kind) const;
    WaterSet Water(WaterKind kind) const;

    void Map(Engine::JsonMapper& json);
};

}
