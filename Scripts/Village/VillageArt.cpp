/*
 * Loads sets of sprites from JSON and finds the one for a given kind by a linear search. Houses
 * and decor choose among variants by a seed, while grounds, landmarks and waters take the first
 * matching set as it is. A kind without a set ends as a null sprite rather than an error.
 */
#include "Scripts/Village/VillageArt.h"

#include "Engine/Base/Json.h"
#include "Engine/Graphics/Sprite.h"

namespace Kovalune::Village {

using namespace Engine;

namespace {

/// The first set of a kind, or an empty one.
template <typename Set, typename Kind>
Set FirstOf(const std::vector<Set>& sets, Kind Set::*key, Kind kind) {
    // Stops at the first match even if its sprites are null; a later set of the same kind is not
    // tried.
    const auto found = std::ranges::find(sets, kind, key);
    return found == sets.end() ? Set{} : *found;
}

template <typename Set, typename Kind>
const Sprite* VariantOf(const std::vector<Set>& sets, Kind Set::*key, Kind kind, int seed) {
    // Unlike FirstOf, passes over a set without variants and goes on to the next of that kind,
    // which also keeps the modulo from dividing by zero. The seed is widened before abs because
    // the lowest int has no positive counterpart. Seed -7 with 3 variants gives index 1.
    for (const Set& set : sets)
        if (set.*key == kind && !set.Variants.empty())
            return set.Variants[static_cast<std::size_t>(std::abs(std::int64_t{seed})) % set.Variants.size()];
    return nullptr;
}

}

const Sprite* VillageArt::House(HouseStyle style, int seed) const {
    return VariantOf(Houses, &HouseSet::Style, style, seed);
}

const Sprite* VillageArt::DecorSprite(DecorKind kind, int seed) const {
    return VariantOf(Decor, &DecorSet::Kind, kind, seed);
}

const Sprite* VillageArt::Ground(Biome biome) const {
    return FirstOf(Grounds, &GroundSet::Biome, biome).Tile;
}

const Sprite* VillageArt::Landmark(LandmarkKind kind) const {
    return FirstOf(Landmarks, &LandmarkArt::Kind, kind).Sprite;
}

WaterSet VillageArt::Water(WaterKind kind) const {
    return FirstOf(Waters, &WaterSet::Kind, kind);
}

void HouseSet::Map(JsonMapper& json) {
    json("Style", Style);
    json("Variants", Variants);
}

void GroundSet::Map(JsonMapper& json) {
    json("Biome", Biome);
    json("Tile", Tile);
}

void DecorSet::Map(JsonMapper& json) {
    json("Kind", Kind);
    json("Variants", Variants);
}

void LandmarkArt::Map(JsonMapper& json) {
    json("Kind", Kind);
    json("Sprite", Sprite);
}

void WaterSet::Map(JsonMapper& json) {
    json("Kind", Kind);
    json("Surface", Surface);
    json("Shore", Shore);
}

void VillageArt::Map(JsonMapper& json) {
    json("Houses", Houses);
    json("Grounds", Grounds);
    json("Decor", Decor);
    json("Landmarks", Landmarks);
    json("Waters", Waters);
    json("Wave", Wave);
    json("Rock", Rock);
    json("Raft", Raft);
    json("ContactShadow", ContactShadow);
}

}
