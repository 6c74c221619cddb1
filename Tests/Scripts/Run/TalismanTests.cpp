/*
 * Checks the talismans' catalogue and draft, then plays each power in a short night. Many tests
 * run one scenario twice on the same stage, without the talisman and then with it, so that the
 * difference comes from the power; the others begin a night with the talisman and look at its
 * objects or at the events it raises. Scenes are often set at Field, with enemies that stand
 * still, so that distances decide what is hit.
 */
#include "Engine/Graphics/SpriteRenderer.h"
#include "Scripts/Core/Palette.h"
#include "Scripts/Core/ProceduralSprites.h"
#include "Scripts/Core/TouchIntent.h"
#include "Scripts/Enemies/Blower.h"
#include "Scripts/Enemies/FireflySwarm.h"
#include "Scripts/Enemies/OwlShadow.h"
#include "Scripts/Run/Bo/BoCatalog.h"
#include "Scripts/Run/Bo/BoDraft.h"
#include "Scripts/Run/Bo/BoNightEffects.h"
#include "Tests/Support/Night/NightStage.h"

#include <gmock/gmock.h>

#include <set>

namespace Kovalune::Run::Bo {
namespace {

using Enemies::FireflySwarm;
using Enemies::OwlShadow;
using Engine::Vec2;
using Guardian::SpinTiming;
using testing::ContainsRegex;
using testing::ElementsAre;
using testing::Not;
using testing::UnorderedElementsAre;
using Tests::NightStage;

/// Far outside the village's walls, where nothing is in the way.
constexpr Vec2 Field(100, 100);
constexpr Vec2 East(1, 0);

TEST(TalismanCatalogue, HoldsEveryPowerOnceAndGivesHalfOfThemAway) {
    const auto catalog = Tests::GameAssets().Load<BoCatalog>("Talismans.json");
    std::set<BoEffect> effects;
    for (const BoDefinition& bo : catalog.All()) {
        effects.insert(bo.Effect);
        // The pointers are compared, so Find has to return the catalogue's own entry. Two
        // talismans with one id would fail as well, since Find can return only one of them.
        EXPECT_EQ(catalog.Find(bo.Id), &bo);
        for (const std::string& text : {bo.DisplayName, bo.Deity, bo.Description}) {
            EXPECT_FALSE(text.empty()) << bo.Id;
            // French keeps a high sign off its word with a space that never breaks.
            EXPECT_THAT(text, Not(ContainsRegex(" [:;!?]"))) << bo.Id;
        }
    }
    EXPECT_EQ(catalog.All().size(), 12u);
    // Twelve entries with twelve different effects leave no room for a power that appears twice.
    EXPECT_EQ(effects.size(), 12u);
    EXPECT_EQ(catalog.DefaultUnlocked().size(), 6u);
    EXPECT_EQ(catalog.Find("Legba-carrefour"), nullptr);
}

TEST(TalismanDraft, OffersOnlyWhatIsUnlockedAndNotTakenInAPinnedOrder) {
    std::vector<BoDefinition> pool;
    for (const char* id : {"a", "b", "c", "d", "e", "f", "g"})
        pool.push_back({.Id = id, .Color = {}});
    // The letter f is left out, so it must never be drawn, and g comes first here although it is
    // last in the pool.
    const std::vector<std::string> unlocked{"g", "a", "b", "c", "d", "e"};
    // Joins the drawn ids into one string, which shows both the choice and its order.
    const auto draw = [&](const std::vector<std::string>& taken, int seed) {
        std::string ids;
        for (const BoDefinition* bo : BoDraft::Draw(pool, unlocked, taken, 3, seed))
            ids += bo->Id;
        return ids;
    };
    // The candidates are a, c, d, e and g. The exact result ties the draw to its seed, so any
    // change to the way it shuffles shows up here.
    EXPECT_EQ(draw({"b"}, 1), "gcd");
    EXPECT_EQ(draw({"b"}, -2), "dac");
    // Only e and g are left for three places: the draw comes back shorter, with no repeat to fill
    // it.
    EXPECT_THAT(draw({"a", "b", "c", "d"}, 1), UnorderedElementsAre('e', 'g'));
    EXPECT_EQ(draw(unlocked, 1), "");
}

/// Plays the same moment in a night without the talisman, then in a night with it.
template <typename Play>
auto WithoutThenWith(BoEffect effect, Play play) {
    // One stage serves both nights, so the second Begin must also clear away what the first
    // scenario left.
    NightStage night;
    night.Begin();
    const auto without = play(night);
    // The effect is given twice to show that copies do not add up: thunder must still give 1.4
    // times the speed, not 1.96, and earth four cords, not five.
    night.Begin({effect, effect});
    return std::pair(without, play(night));
}

// The false half matters as much as the true one: it proves that the scenario does not succeed by
// itself. A plain function pointer is taken, so the lambdas passed in cannot capture anything.
void ExpectOnlyWith(BoEffect effect, bool (*happens)(NightStage&)) {
    EXPECT_EQ(WithoutThenWith(effect, happens), std::pair(false, true));
}

TEST(Talisman, CrossroadsSlowsEnemiesNearThePlazaOnly) {
    const auto [without, with] = WithoutThenWith(BoEffect::LegbaCrossroads, [](NightStage& night) {
        // Out of the way, so that the guardian does not dispel the swarms whose walk is being
        // measured.
        night.Rig.Guardian.Teleport(Field);
        const auto near = night.Spawn("FireflySwarm", night.Plaza());
        const auto far = night.Spawn("FireflySwarm", night.Plaza() + Vec2(3.1f, 0));
        night.Seconds(1);
        // Two distances travel in one vector: x is how far the near swarm went in a second, y how
        // far the other one did. Dividing the two nights' values cancels the swarms' own speed.
        return Vec2(glm::distance(near->Position(), night.Plaza()),
                    glm::distance(far->Position(), night.Plaza() + Vec2(3.1f, 0)));
    });
    EXPECT_NEAR(with.x / without.x, 0.45, 0.01);
    EXPECT_NEAR(with.y / without.y, 1, 0.01);
}

// Nothing painted stands at the crossroads: the statuette carved in code, south of the plaza, and the red ring of the
// slow round the plaza's centre.
TEST(Talisman, CrossroadsStandsAsTheCarvedStatuetteInItsRing) {
    NightStage night;
    night.Begin({BoEffect::LegbaCrossroads});
    const auto& statue = *night.Rig.Director.BoEffects().Object().Children().at(0);
    ASSERT_EQ(statue.Name(), "Statuette de Legba");
    std::vector<std::string> parts;
    for (const Engine::Object* part : statue.Children())
        parts.push_back(part->Name());
    // An assertion rather than an expectation, because the children are taken by index below.
    ASSERT_THAT(parts, ElementsAre("Figure", "Carrefour"));

    const Engine::Object& figure = *statue.Children()[0];
    const auto& carved = *figure.Find<Engine::SpriteRenderer>();
    EXPECT_EQ(carved.Sprite(), Core::ProceduralSprites::Statuette({0.42f, 0.24f, 0.14f, 1}));
    EXPECT_EQ(figure.Position(), night.Plaza() - Vec2(0, 1.2f));
    EXPECT_EQ(figure.LocalScale(), Vec2(0.9f));

    const Engine::Object& ring = *statue.Children()[1];
    const auto& circle = *ring.Find<Engine::SpriteRenderer>();
    EXPECT_EQ(circle.Sprite(), Core::ProceduralSprites::Ring(0.03f));
    EXPECT_EQ(circle.Color(), Core::Palette::ClothRed.WithAlpha(0.35f));
    EXPECT_EQ(circle.Order(), -29997);
    EXPECT_EQ(ring.Position(), night.Plaza());
    EXPECT_EQ(ring.LocalScale(), Vec2(6));
}

TEST(Talisman, MessengerPaysAQuarterMore) {
    const auto cowries = WithoutThenWith(BoEffect::LegbaMessenger, [](NightStage& night) {
        // Long enough for the night to end and leave its result. If it has not, the 0 below fails
        // the comparison instead of reading from an empty list.
        night.Seconds(123);
        return night.Results.empty() ? 0 : night.Results.back().Cowries();
    });
    // A quarter more than 70 is 87.5, which is paid as 88.
    EXPECT_EQ(cowries, std::pair(70, 88));
}

TEST(Talisman, RainbowBouncesOffWalls) {
    ExpectOnlyWith(BoEffect::DanRainbow, [](NightStage& night) {
        const Engine::Rect bounds = night.Rig.Village.Layout().Bounds();
        // The dash starts 4 units east of the village and heads west, so a speed above 5 towards
        // the east can only come after a rebound.
        night.Dash({bounds.XMax() + 4, bounds.Center().y}, -East, SpinTiming::Normal);
        night.Seconds(0.2);
        return night.Rig.Guardian.Velocity().x > 5;
    });
}

TEST(Talisman, TrailDispelsForASecond) {
    ExpectOnlyWith(BoEffect::DanTrail, [](NightStage& night) {
        night.Dash(Field, East, SpinTiming::Normal);
        night.Seconds(0.9);
        // Born 0.9 seconds after the dash and half a unit off its line, this swarm must still be
        // caught by the trail.
        const auto early = night.SpawnStill<FireflySwarm>(Field + Vec2(0.5f, 0.5f));
        // At 0.8 from the line, the trail must not reach this one.
        const auto aside = night.SpawnStill<FireflySwarm>(Field + Vec2(0.5f, 0.8f));
        night.Seconds(0.3);
        // The same spot as the first swarm, but 1.2 seconds after the dash, when the trail must be
        // gone. A handle turns false once its enemy is.
        const auto late = night.SpawnStill<FireflySwarm>(Field + Vec2(0.5f, 0.5f));
        night.Frames();
        EXPECT_TRUE(aside && late);
        return !early && night.Rig.Waves.Dispelled() == 1;
    });
}

TEST(Talisman, LightningStrikesTheTwoNearestInRangeOnAPerfectDash) {
    NightStage night;
    night.Begin({BoEffect::HeviossoLightning});
    std::vector<float> struck;
    // Each strike is noted as its distance west of Field, so the list reads like the distances
    // used for spawning.
    night.Rig.Director.BoEffects().OnLightning.Subscribe(night, [&](Vec2 at) { struck.push_back(Field.x - at.x); });
    // Spawned out of order, so only a search by distance can strike 4 before 5. The blowers stand
    // to the west and the dashes go east, which keeps the dash itself away from them.
    for (const float distance : {8.0f, 10.0f, 4.0f, 5.0f})
        night.SpawnStill<Enemies::Blower>(Field - East * distance);

    night.Dash(Field, East, SpinTiming::Normal);
    EXPECT_TRUE(struck.empty());
    night.Dash(Field, East, SpinTiming::Perfect);
    EXPECT_THAT(struck, ElementsAre(4, 5));
    // Only the one at 8 is left within range, so this dash strikes once. The blower at 10 is never
    // hit.
    night.Dash(Field, East, SpinTiming::Perfect);
    EXPECT_THAT(struck, ElementsAre(4, 5, 8));
    EXPECT_EQ(night.Rig.Waves.Dispelled(), 3);
}

TEST(Talisman, ThunderSpeedsTheDash) {
    const auto [without, with] = WithoutThenWith(BoEffect::HeviossoThunder, [](NightStage& night) {
        night.Dash(Field, East, SpinTiming::Normal);
        return night.Rig.Guardian.Velocity().x;
    });
    EXPECT_FLOAT_EQ(with, 1.4f * without);
}

TEST(Talisman, EarthAddsACord) {
    EXPECT_EQ(WithoutThenWith(BoEffect::SakpataEarth, [](NightStage& night) { return night.Rig.Cords.Remaining(); }),
              std::pair(3, 4));
}

TEST(Talisman, HealingGivesTheFirstTakenHouseBackEveryThirdPerfectDash) {
    NightStage night;
    night.Begin({BoEffect::SakpataHealing});
    // This dash belongs to the earlier night. Were it still counted, the houses would come back at
    // the second and fifth dashes below and not at the third and sixth.
    night.Dash(Field, East, SpinTiming::Perfect);
    night.Begin({BoEffect::SakpataHealing}); // the count starts again
    // House 4 is taken before house 2, yet house 2 is healed first: the order is that of the
    // village, not that of the losses.
    night.House(4).Take();
    night.House(2).Take();
    std::vector<Village::House*> healed;
    night.Rig.Director.BoEffects().OnHealed.Subscribe(night, [&](Village::House& house) { healed.push_back(&house); });

    std::vector<int> standing;
    for (int dash = 0; dash < 6; ++dash) {
        // A dash off the beat comes before each perfect one, and must neither count nor reset the
        // count.
        night.Dash(Field, East, SpinTiming::Normal);
        night.Dash(Field, East, SpinTiming::Perfect);
        standing.push_back(night.Rig.Village.HousesStanding());
    }
    EXPECT_THAT(standing, ElementsAre(5, 5, 6, 6, 6, 7));
    EXPECT_THAT(healed, ElementsAre(&night.House(2), &night.House(4)));
}

TEST(Talisman, ForgeWidensTheAura) {
    ExpectOnlyWith(BoEffect::GouForge, [](NightStage& night) {
        night.Dash(Field, East, SpinTiming::Perfect);
        // Four units to the side is beyond the usual aura of a perfect dash, so without the
        // talisman the owl is still there after the frame.
        const auto owl = night.SpawnStill<OwlShadow>(Field + Vec2(0, 4));
        night.Frames();
        return !owl;
    });
}

TEST(Talisman, BladePiercesWhatTheAuraCannot) {
    ExpectOnlyWith(BoEffect::GouBlade, [](NightStage& night) {
        night.Dash(Field, East, SpinTiming::Normal);
        // The swarm is ahead on the dash's way but 1.05 to the side of its line, where an ordinary
        // dash passes without dispelling it.
        const auto swarm = night.SpawnStill<FireflySwarm>(Field + Vec2(3, 1.05f));
        night.Seconds(0.3);
        return !swarm;
    });
}

TEST(Talisman, WaveRelightsFromFarther) {
    ExpectOnlyWith(BoEffect::MamiWataWave, [](NightStage& night) {
        night.House(0).Lamp().Extinguish();
        // The offset puts the guardian about 2.55 from the house, too far to relight its lamp
        // without the talisman.
        night.Rig.Guardian.Teleport(night.House(0).Position() + Vec2(1.8f, 1.8f));
        night.Frames();
        return night.House(0).Lamp().IsLit();
    });
}

TEST(Talisman, DestinyForgivesALateDash) {
    ExpectOnlyWith(BoEffect::FaDestiny, [](NightStage& night) {
        // More than 0.1 seconds from any beat, a flick is not perfect unless the talisman forgives
        // it.
        EXPECT_TRUE(night.Until([&] { return night.Rig.Drum.SecondsToNearestBeat() > 0.1; }));
        // The flick goes in as touch input because Dash is told its timing, and here the judging
        // of that timing is what is tested.
        night.Rig.Touch.OnFlick.Raise({East, 20});
        night.Seconds(1);
        return night.Rig.Director.PerfectSpins() == 1;
    });
}

}
}
