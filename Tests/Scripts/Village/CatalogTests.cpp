/*
 * Checks the village data from a single definition up to the whole game. The rules of definitions,
 * catalog and art are first tried on small sets built in the test. The same lookups are then run
 * over GameVillages and GameArt, so that a village naming a rhythm, a sprite or an enemy that is
 * not there fails here and not in play. Last, each village plays its final night through on the
 * stage with its own modules.
 */
#include "Scripts/Core/Music/RhythmLibrary.h"
#include "Tests/Scripts/Village/VillageStage.h"

namespace Kovalune::Village {

TEST(VillageDefinition, NightsTakeTurnsAndGrow) {
    VillageDefinition village;
    EXPECT_EQ(village.RhythmFor(0), "gansou");
    EXPECT_EQ(village.RhythmFor(5), "kaka");
    EXPECT_EQ(village.NightDuration(-3), 120);
    EXPECT_EQ(village.NightDuration(10), 228);
    EXPECT_FLOAT_EQ(village.SpawnRateMultiplier(4), 0.95f);
    // With no rhythm left there is nothing to take turns over, and a remainder by a size of zero
    // would be undefined. The answer is an empty name.
    village.RhythmIds.clear();
    EXPECT_EQ(village.RhythmFor(1), "");
}

TEST(VillageDefinition, RefusesAVillageThatCannotBePlayed) {
    // The refusal belongs to reading JSON. A definition filled in by code can still have no house,
    // and the module tests make use of that.
    EXPECT_THROW(Engine::FromJson<VillageDefinition>(R"({"HouseCount": 0})"), Engine::JsonError);
    EXPECT_THROW(Engine::FromJson<VillageDefinition>(R"({"BaseBeatsPerMinute": 0})"), Engine::JsonError);
}

TEST(VillageCatalog, ChainsItsOwnVillagesInTheOrderOfPlay) {
    VillageCatalog catalog;
    EXPECT_EQ(catalog.First(), nullptr);
    // Given out of order on purpose: sorted by UnlockOrder they run Allada, Kétou, Savè, with
    // indices 0 to 2.
    catalog.SetVillages({{.FrenchName = "Savè", .UnlockOrder = 3},
                         {.FrenchName = "Allada", .UnlockOrder = 1},
                         {.FrenchName = "Kétou", .UnlockOrder = 2}});
    EXPECT_EQ(catalog.Next(*catalog.First()), catalog.Find("Kétou"));
    EXPECT_EQ(catalog.IndexOf(*catalog.Find("Savè")), 2);
    EXPECT_EQ(catalog.Next(*catalog.Find("Savè")), nullptr);
    // A copy has the same name and the same values but is not one of the catalog's own villages,
    // so nothing follows it. Callers must pass a village that they got from this catalog.
    EXPECT_EQ(catalog.Next(VillageDefinition(*catalog.First())), nullptr);
    EXPECT_EQ(catalog.Find("allada"), nullptr);
}

TEST(VillageArt, LooksPastASetWithNothingInIt) {
    const Engine::Sprite* wall = GameArt().House(HouseStyle::Urban, 0);
    const Engine::Sprite* roof = GameArt().House(HouseStyle::TinRoof, 0);
    // The two sprites must differ, or the checks below could not tell which set an answer came
    // from.
    ASSERT_TRUE(wall && roof && wall != roof);
    VillageArt art;
    // The first urban set is empty and must not hide the second. In a set of two, -3 wraps round
    // to 1, the wall, although -3 % 2 is -1 in C++.
    art.Houses = {{HouseStyle::Urban, {}}, {HouseStyle::TinRoof, {roof}}, {HouseStyle::Urban, {roof, wall}}};
    EXPECT_EQ(art.House(HouseStyle::Urban, -3), wall);
    EXPECT_EQ(art.House(HouseStyle::Stilt, 0), nullptr);
    EXPECT_EQ(art.Water(WaterKind::Sea).Surface, nullptr);
}

TEST(GameVillages, AreTwentyAndHaveAllThatTheyName) {
    ASSERT_EQ(GameVillages().Villages().size(), 20u);
    // The practice night shows the first enemy of the first village, the only one to come on its first night.
    EXPECT_EQ(GameVillages().First()->FrenchName, "Cotonou");
    EXPECT_EQ(GameVillages().First()->SpawnTable.at(0).Prefab, Tests::NightStage::Enemy("OwlShadow"));
    for (const VillageDefinition& village : GameVillages().Villages()) {
        SCOPED_TRACE(village.FrenchName);
        // UnlockOrder counts from 1 and IndexOf from 0, so the orders must run from 1 to 20
        // without a gap or a double.
        EXPECT_EQ(GameVillages().IndexOf(*GameVillages().Find(village.FrenchName)) + 1, village.UnlockOrder);
        EXPECT_FALSE(village.ModulePrefabs.empty());
        // The first entry has to be ready by night 1, or that night would have no enemy to send.
        EXPECT_LE(village.SpawnTable.at(0).FromNight, 1);
        for (const std::string& rhythm : village.RhythmIds)
            EXPECT_EQ(Core::Music::RhythmLibrary::Find(rhythm).Id(), rhythm);
        EXPECT_TRUE(GameArt().Ground(village.Biome));
        // INT_MIN is the hardest variant to wrap, since its absolute value does not fit in an int.
        for (const HouseStyle style : village.HouseStyles)
            EXPECT_TRUE(GameArt().House(style, INT_MIN));
        for (const DecorKind kind : village.Decor)
            EXPECT_TRUE(GameArt().DecorSprite(kind, 1));
    }

    // The first village teaches: each of its nights brings in one new kind of enemy.
    const auto& teaching = GameVillages().First()->SpawnTable;
    ASSERT_GE(teaching.size(), 2u);
    for (std::size_t i = 0; i < teaching.size(); ++i)
        EXPECT_EQ(teaching[i].FromNight, static_cast<int>(i) + 1) << teaching[i].Prefab->Name();
}

using GameVillageNights = VillageStage;

TEST_F(GameVillageNights, EachPlaysItsLastNightToAnEnd) {
    Rig.Village.SetArt(&GameArt());
    Host().SetFrameSeconds(0.05);
    for (const VillageDefinition& village : GameVillages().Villages()) {
        Definition = village;
        // The wait below ends at the first result, so one left by the previous village would end
        // this night before it began.
        Results.clear();
        Begin({}, village.NightsToComplete);
        Rig.Cords.Grant(1000); // so that the village's own rule has the time to show
        EXPECT_EQ(Rig.Village.Modules().size(), village.ModulePrefabs.size());
        const auto circleUntilTheEnd = [&] {
            // The condition acts as well as asks: every check moves the touch a little further
            // round the plaza, which keeps the guardian moving all night.
            Touch(Plaza() + 3.0f * Engine::Direction(3 * Scene().Time().Now()));
            return !Results.empty();
        };
        // Five seconds beyond the night's own length; a night that has not ended by then counts as
        // stuck.
        EXPECT_TRUE(Until(circleUntilTheEnd, village.NightDuration(village.NightsToComplete) + 5))
            << village.FrenchName;
    }
}

}
