/*
 * Maps a village's settings to and from named JSON fields, and works out what changes from night
 * to night. Rhythm, length and spawn rate all start from the count of nights already played, so
 * they agree on what night 1 is. The growth is linear and has no upper limit here.
 */
#include "Scripts/Village/VillageDefinition.h"

#include "Engine/Assets/Template.h"

namespace Kovalune::Village {

namespace {

// Night 0 and negative numbers count as night 1, which keeps the rhythm index from going negative.
int NightsBefore(int nightNumber) {
    return std::max(nightNumber, 1) - 1;
}

}

void EnemySpawnEntry::Map(Engine::JsonMapper& json) {
    json("Prefab", Prefab);
    json("Weight", Weight);
    json("FromNight", FromNight);
}

// With three rhythms, night 4 gives 3 % 3 = 0, the first one again. The view points into
// `RhythmIds`, so it lives no longer than the definition's strings.
std::string_view VillageDefinition::RhythmFor(int nightNumber) const {
    if (RhythmIds.empty())
        return {};
    return RhythmIds[static_cast<std::size_t>(NightsBefore(nightNumber)) % RhythmIds.size()];
}

// By the defaults, night 3 lasts 120 + 12 * 2 = 144 seconds.
float VillageDefinition::NightDuration(int nightNumber) const {
    return NightSeconds + SecondsPerNight * static_cast<float>(NightsBefore(nightNumber));
}

// By the defaults, night 1 runs at 0.65 and night 5 at 0.65 + 0.1 * 4 = 1.05.
float VillageDefinition::SpawnRateMultiplier(int nightNumber) const {
    return FirstNightRate + SpawnRatePerNight * static_cast<float>(NightsBefore(nightNumber));
}

void VillageDefinition::Map(Engine::JsonMapper& json) {
    json("LocalName", LocalName);
    json("FrenchName", FrenchName);
    json("Language", Language);
    json("Tagline", Tagline);
    json("UnlockOrder", UnlockOrder);
    json("UnlockPrice", UnlockPrice);
    json("Archetype", Archetype);
    json("HouseCount", HouseCount);
    json("StreetWidth", StreetWidth);
    json("HouseSize", HouseSize);
    json("Margin", Margin);
    json("Landmark", Landmark);
    json("HouseStyles", HouseStyles);
    json("Biome", Biome);
    json("Decor", Decor);
    json("DecorCount", DecorCount);
    json("Water", Water);
    json("GroundTint", GroundTint);
    json("WallTint", WallTint);
    json("RhythmIds", RhythmIds);
    json("BaseBeatsPerMinute", BaseBeatsPerMinute);
    json("FinalBeatsPerMinute", FinalBeatsPerMinute);
    json("NightSeconds", NightSeconds);
    json("SecondsPerNight", SecondsPerNight);
    json("NightsToComplete", NightsToComplete);
    json("SpawnTable", SpawnTable);
    json("SpawnRateStart", SpawnRateStart);
    json("SpawnRateEnd", SpawnRateEnd);
    json("FirstNightRate", FirstNightRate);
    json("SpawnRatePerNight", SpawnRatePerNight);
    json("BossFromNight", BossFromNight);
    json("BossPrefab", BossPrefab);
    json("PerfectCowries", PerfectCowries);
    json("ModulePrefabs", ModulePrefabs);

    // Checked after the mapping, so that the final values are judged. The layout divides its space
    // by these sizes, and one house is enough to pass.
    if (HouseCount < 1 || HouseSize <= 0 || StreetWidth <= 0)
        json.Fail("HouseCount, HouseSize and StreetWidth must be positive");
    if (BaseBeatsPerMinute <= 0 || FinalBeatsPerMinute <= 0)
        json.Fail("BaseBeatsPerMinute and FinalBeatsPerMinute must be positive");
}

}
