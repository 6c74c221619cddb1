/*
 * Names the choices a village definition can make for its layout, houses, ground, water, decor and
 * landmark. Each `EnumNames` overload is picked by the type of its unnamed argument and lists the
 * names by position. An enumerator that is added, moved or removed therefore needs the same change
 * in its array.
 */
#pragma once

#include "Engine/Base/Enum.h"

#include <array>

namespace Kovalune::Village {

/// Which generator lays a village out.
enum class LayoutArchetype { UrbanGrid, OrganicStreets, Waterside, Hills };

constexpr auto EnumNames(LayoutArchetype) {
    return std::array{"UrbanGrid", "OrganicStreets", "Waterside", "Hills"};
}

// `TinRoof` has the value 2, so its name must stand at index 2 of the array below.
enum class HouseStyle {
    RoundThatch,
    SquareThatch,
    TinRoof,
    Urban,
    AfroBrazilian,
    Stilt,
    FishermanHut,
    Tata,
    SahelAdobe,
    RoyalClay
};

// The array's length is deduced from the list, so a forgotten name shortens it without a compile
// error here.
constexpr auto EnumNames(HouseStyle) {
    return std::array{"RoundThatch", "SquareThatch", "TinRoof", "Urban",      "AfroBrazilian",
                      "Stilt",       "FishermanHut", "Tata",    "SahelAdobe", "RoyalClay"};
}

/// The ground of a village. On the `Lagoon` it is water, and everything floats.
enum class Biome { Laterite, Sand, Savanna, Sahel, Lagoon };

constexpr auto EnumNames(Biome) {
    return std::array{"Laterite", "Sand", "Savanna", "Sahel", "Lagoon"};
}

enum class WaterKind { Lake, Sea, River };

constexpr auto EnumNames(WaterKind) {
    return std::array{"Lake", "Sea", "River"};
}

enum class DecorKind { OilPalm, Coconut, Banana, Baobab, Shea, Granary, Pirogue, Bush, Hyacinth };

constexpr auto EnumNames(DecorKind) {
    return std::array{"OilPalm", "Coconut", "Banana", "Baobab", "Shea", "Granary", "Pirogue", "Bush", "Hyacinth"};
}

// A new kind of decor counts as not floating until it is added here.
constexpr bool Floats(DecorKind kind) {
    return kind == DecorKind::Pirogue || kind == DecorKind::Hyacinth;
}

// `None` comes first, so a value-initialised landmark is no landmark. `Lagoon`, `Tata` and others
// also occur in the enums above; being scoped, they do not clash.
enum class LandmarkKind {
    None,
    RedStar,
    Lagoon,
    Mosque,
    PythonTemple,
    SacredForest,
    Campus,
    Stilts,
    DrumMarket,
    Beach,
    Lake,
    SacredTree,
    RoyalPalace,
    Railway,
    CityGate,
    Fetish,
    Hills,
    TwinHills,
    Roundabout,
    KolaMarket,
    ParadeGround,
    Tata,
    River
};

constexpr auto EnumNames(LandmarkKind) {
    return std::array{"None",        "RedStar",    "Lagoon",       "Mosque", "PythonTemple", "SacredForest",
                      "Campus",      "Stilts",     "DrumMarket",   "Beach",  "Lake",         "SacredTree",
                      "RoyalPalace", "Railway",    "CityGate",     "Fetish", "Hills",        "TwinHills",
                      "Roundabout",  "KolaMarket", "ParadeGround", "Tata",   "River"};
}

}
