#pragma once

#include "Engine/Base/Color.h"
#include "Scripts/Village/VillageKinds.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class JsonMapper;
class Template;
}

namespace Kovalune::Village {

/// One kind of enemy in a village's weighted draw.
struct EnemySpawnEntry {
    const Engine::Template* Prefab = nullptr;
    float Weight = 0;
    int FromNight = 0; ///< The first night on which it may be drawn.

    void Map(Engine::JsonMapper& json);
};

/// Everything that makes one village: a file of "Data/Villages". Nothing changes it while the game runs.
struct VillageDefinition {
    std::string LocalName = "Kutɔnu";
    std::string FrenchName = "Cotonou"; ///< Also the village's key, in saved games and in seeds.
    std::string Language = "fon";
    std::string Tagline = "La ville qui ne dort jamais.";
    int UnlockOrder = 1;
    int UnlockPrice = 300; ///< Cowries; negative when the village is not sold.

    // The layout, in world units.
    LayoutArchetype Archetype = LayoutArchetype::UrbanGrid;
    int HouseCount = 7;
    float StreetWidth = 2.4f;
    float HouseSize = 1.5f;
    float Margin = 1.3f; ///< Between the outermost houses and the bounds.

    // The look.
    LandmarkKind Landmark = LandmarkKind::None;
    std::vector<HouseStyle> HouseStyles{HouseStyle::TinRoof};
    Village::Biome Biome = Village::Biome::Laterite;
    std::vector<DecorKind> Decor{DecorKind::OilPalm, DecorKind::Bush};
    int DecorCount = 10;
    WaterKind Water = WaterKind::Lake;
    Engine::Color GroundTint;
    Engine::Color WallTint; ///< Only for houses and landmarks drawn in code.

    // The nights.
    std::vector<std::string> RhythmIds{"gansou", "kaka", "zanvi"};
    float BaseBeatsPerMinute = 96;
    float FinalBeatsPerMinute = 124;
    float NightSeconds = 120;
    float SecondsPerNight = 12;
    int NightsToComplete = 10;

    // The waves.
    std::vector<EnemySpawnEntry> SpawnTable; ///< The practice night shows the first entry.
    float SpawnRateStart = 0.12f;            ///< Enemies per beat at dusk.
    float SpawnRateEnd = 0.45f;              ///< Enemies per beat at dawn.
    float FirstNightRate = 0.65f;
    float SpawnRatePerNight = 0.1f;
    int BossFromNight = 8;
    const Engine::Template* BossPrefab = nullptr;

    int PerfectCowries = 5;
    std::vector<const Engine::Template*> ModulePrefabs;

    /// The rhythms take turns, from night 1. Empty when the village names none.
    std::string_view RhythmFor(int nightNumber) const;

    /// Seconds.
    float NightDuration(int nightNumber) const;
    float SpawnRateMultiplier(int nightNumber) const;

    void Map(Engine::JsonMapper& json);
};

}
