/*
 * Guards the layouts that VillageLayoutBuilder makes from a definition and a seed. The first tests
 * settle the geometry that the rest stand on: what blocks a place, how the edge is walked and when
 * a house can be reached. The builder's tests then follow its course, which is to try, validate,
 * try again from another seed and finally keep the last try with a warning. Since the same seed
 * must give the same village everywhere, coordinates and a digest are pinned, and a change in
 * either means that existing villages have moved.
 */
#include "Scripts/Village/LayoutValidator.h"
#include "Scripts/Village/VillageLayoutBuilder.h"
#include "Tests/Scripts/Village/VillageStage.h"
#include "Tests/Support/LogWatch.h"

#include <array>
#include <bit>
#include <set>

namespace Kovalune::Village {

using Engine::Rect;
using testing::AllOf;
using testing::ElementsAre;
using testing::Gt;
using testing::Lt;
using VillageLayoutBuilder::GuardianRadius;

namespace {

// The other fields keep the defaults of VillageDefinition, so the coordinates pinned below depend
// on those defaults too.
VillageDefinition Plan(LayoutArchetype archetype, int houses = 7) {
    VillageDefinition definition;
    definition.Archetype = archetype;
    definition.HouseCount = houses;
    return definition;
}

}

TEST(VillageLayout, BlocksItsLowerEdgesAndWalksItsBoundsClockwise) {
    const VillageLayout layout({{0, 0}}, {{{3, 3, 1, 1}, ObstacleKind::Rock}}, {-4, -6, 8, 12}, {0, 3}, 2);
    // The radius grows the place into a square, not a circle. Here its corner just touches the
    // house's lower corner at (-1, -1), which counts as blocked. In the next line its side just
    // touches the upper edge at x = 1, which is still free.
    EXPECT_TRUE(layout.IsBlocked({-1.5f, -1.5f}, 0.5f));
    EXPECT_FALSE(layout.IsBlocked({1.5f, 0}, 0.5f));
    EXPECT_TRUE(layout.IsBlocked({2.75f, 3}, 0.5f));

    // Each side takes a quarter of the way whatever its length, starting at the top left. 0.0625
    // is a quarter of the top side: 2 of its 8, from -4 to -2. Whole turns drop out, so 1.5625 is
    // 0.5625, a quarter along the bottom from the right, and -0.1875 is 0.8125, a quarter up the
    // left side.
    EXPECT_THAT(layout.EdgePoint(0.0625f), IsNear(-2, 6));
    EXPECT_THAT(layout.EdgePoint(0.3125f), IsNear(4, 3));
    EXPECT_THAT(layout.EdgePoint(1.5625f), IsNear(2, -6));
    EXPECT_THAT(layout.EdgePoint(-0.1875f), IsNear(-4, -3));
}

TEST(LayoutValidator, WantsAWayWideEnoughFromThePlazaToEveryHouse) {
    const auto reachable = [](float gap, Vec2 plaza, Rect bounds = {-5, -8, 10, 16}) {
        // The two rocks run out to 9, past the bounds at 5, so the gap between them is the one way
        // from the lower house to the upper.
        const Obstacle west{Rect::FromCorners({-9, -1}, {-gap / 2, 1}), ObstacleKind::Rock};
        const Obstacle east{Rect::FromCorners({gap / 2, -1}, {9, 1}), ObstacleKind::Rock};
        return LayoutValidator::AllHousesReachable({{{0, -5}, {0, 5}}, {west, east}, bounds, plaza, 1.5f},
                                                   GuardianRadius);
    };
    EXPECT_TRUE(reachable(2, {3, -3}));
    EXPECT_FALSE(reachable(1.2f, {3, -3}));
    EXPECT_TRUE(reachable(2, {0, -5})) << "a blocked plaza starts from free ground nearby";
    // Bounds without any width leave no ground to walk on; the answer is no, not a failure.
    EXPECT_FALSE(reachable(2, {3, -3}, {0, 0, 0, 16}));
}

// Ranked nights must be the same on every device and in every version.
TEST(VillageLayoutBuilder, KeepsItsPinnedLayouts) {
    const auto build = [](LayoutArchetype archetype) { return VillageLayoutBuilder::Build(Plan(archetype), 2026); };
    const VillageLayout grid = build(LayoutArchetype::UrbanGrid);
    // Written out, the coordinates show which house moved and how far, which the single digest
    // further down cannot.
    EXPECT_THAT(grid.Plaza(), IsNear(0, 1.95));
    EXPECT_THAT(grid.HousePositions(),
                ElementsAre(IsNear(-3.622, -5.531), IsNear(-0.393, -5.725), IsNear(3.960, -6.119),
                            IsNear(3.528, -1.577), IsNear(3.750, 1.949), IsNear(-4.312, 6.163), IsNear(4.150, 5.954)));
    EXPECT_THAT(build(LayoutArchetype::OrganicStreets).HousePositions().at(3), IsNear(1.622, -1.438));
    EXPECT_THAT(build(LayoutArchetype::Waterside).HousePositions().at(3), IsNear(-1.738, 8.504));
    EXPECT_THAT(build(LayoutArchetype::Hills).HousePositions().at(3), IsNear(-3.759, -7.211));
}

TEST(VillageLayoutBuilder, GivesEachArchetypeItsShape) {
    const VillageLayout shore = VillageLayoutBuilder::Build(Plan(LayoutArchetype::Waterside), 1);
    EXPECT_NEAR(shore.ShoreLine(), 0, 1e-5);
    EXPECT_FLOAT_EQ(shore.Bounds().YMin(), -4.3f);
    EXPECT_THAT(shore.Plaza(), IsNear(0, 1.525));

    const VillageLayout hills = VillageLayoutBuilder::Build(Plan(LayoutArchetype::Hills), 1);
    // The ridge lies along y = 0 and parts the seven houses, four below it and three above.
    EXPECT_EQ(std::ranges::count_if(hills.HousePositions(), [](Vec2 house) { return house.y < 0; }), 4);
    // The pass through the ridge ends between 2.1 and 2.2 on the right, and it is closed at -2.2
    // on the left as well. A radius of 0 tests the bare point.
    EXPECT_FALSE(hills.IsBlocked({2.1f, 0}, 0));
    EXPECT_TRUE(hills.IsBlocked({2.2f, 0}, 0));
    EXPECT_TRUE(hills.IsBlocked({-2.2f, 0}, 0));

    // The archetypes are numbered 0 to 3, so 4 is the first value outside them.
    EXPECT_THROW(VillageLayoutBuilder::Build(Plan(static_cast<LayoutArchetype>(4)), 1), std::invalid_argument);
}

TEST(VillageLayoutBuilder, LaysOutAnyNumberOfHouses) {
    // The seed is INT_MAX because a new try steps the seed upwards, and at this end a signed
    // addition would overflow.
    for (int archetype = 0; archetype < 4; ++archetype)
        for (int houses = 2; houses <= 18; ++houses)
            EXPECT_EQ(
                std::ssize(VillageLayoutBuilder::Build(Plan(static_cast<LayoutArchetype>(archetype), houses), INT_MAX)
                               .HousePositions()),
                houses);
}

TEST(VillageLayoutBuilder, WarnsAndKeepsItsLastTryWhenNoneIsValid) {
    // No guardian fits through streets this narrow, so every try fails. The caller still gets a
    // whole village of seven houses, and the log gets one warning for the lot, not one for each
    // try.
    VillageDefinition cramped = Plan(LayoutArchetype::Hills);
    cramped.StreetWidth = 0.2f;
    const Tests::LogWatch warning("Aucune disposition valide pour Cotonou après 40 essais");
    EXPECT_EQ(VillageLayoutBuilder::Build(cramped, INT_MAX).HousePositions().size(), 7u);
    EXPECT_EQ(warning.Count(), 1u);
}

TEST(VillageLayoutBuilder, TriesAgainFromAFreshGeneratorOneStepOn) {
    // With streets this narrow, a ridge with its pass fails some tries; the next try is then the whole of the next
    // seed's first one, so that seed gives the same village.
    VillageDefinition hills = Plan(LayoutArchetype::Hills);
    hills.StreetWidth = 1.5f;
    int retried = 0;
    // If the first try from -7919 fails, the next one starts from 0, which is the first try of
    // seed 0. Should that fail too, both go on to 7919 together.
    for (int seed = 0; seed < 100; ++seed)
        if (VillageLayoutBuilder::Build(hills, seed - 7919).HousePositions() ==
            VillageLayoutBuilder::Build(hills, seed).HousePositions())
            ++retried;
    // Both outcomes have to occur. With no match the retry would never have been seen, and with
    // 100 matches the seed might simply be ignored.
    EXPECT_THAT(retried, AllOf(Gt(10), Lt(90)));
}

// Every village keeps the layout of every seed, house by house, to the last bit: ranked nights hang on it, and so do
// the boards that compare nights played on different devices.
TEST(VillageLayoutBuilder, EveryVillageKeepsEverySeedsLayout) {
    std::uint32_t digest = 2166136261u;
    const auto mix = [&](float value) {
        // The bits are mixed, not the value, so even 0 and -0 count as different. The unsigned
        // product wraps round by definition, and each step builds on the last, so the order of
        // bytes, houses and villages is part of the digest.
        for (const std::uint8_t byte : std::bit_cast<std::array<std::uint8_t, 4>>(value))
            digest = (digest ^ byte) * 16777619u;
    };
    for (const VillageDefinition& village : GameVillages().Villages()) {
        for (int seed = -50; seed < 50; ++seed) {
            const VillageLayout layout = VillageLayoutBuilder::Build(village, seed);
            for (const Vec2& house : layout.HousePositions()) {
                mix(house.x);
                mix(house.y);
            }
            for (const float value : {layout.Plaza().x, layout.Plaza().y, layout.Bounds().X, layout.Bounds().Height})
                mix(value);
        }
    }
    // One number stands for a hundred seeds of every village. It changes with any edit to a
    // village that alters its layout, not just with the builder.
    EXPECT_EQ(digest, 1377683601u);
}

TEST(VillageLayoutBuilder, EveryVillageOfTheGameIsValidOver500Seeds) {
    const Tests::LogWatch gaveUp("[VillageLayoutBuilder]");
    std::set<LayoutArchetype> archetypes;
    for (const VillageDefinition& village : GameVillages().Villages()) {
        archetypes.insert(village.Archetype);
        for (int seed = -250; seed < 250; ++seed) {
            const VillageLayout layout = VillageLayoutBuilder::Build(village, seed);
            // The count is never reset, so the test stops at the first warning; going on would
            // blame every later seed for it.
            ASSERT_EQ(gaveUp.Count(), 0u) << village.FrenchName << ", seed " << seed;
            ASSERT_FALSE(layout.IsBlocked(layout.Plaza(), GuardianRadius)) << village.FrenchName << ", seed " << seed;
            ASSERT_GT(layout.Bounds().Height, layout.Bounds().Width) << village.FrenchName << ", seed " << seed;
        }
    }
    // The villages must use every archetype between them, or one of them would have gone through
    // no seed at all.
    EXPECT_EQ(archetypes.size(), Engine::EnumCount<LayoutArchetype>);
}

}
