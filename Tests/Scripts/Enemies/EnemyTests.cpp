/*
 * Stages short nights and checks how the spirits move, what they do to lamps, houses and the
 * guardian, and what makes them go. A test begins a night, sets spirits down at exact spots, then
 * plays frames or waits for a condition. A handle that turns false means the spirit has left the
 * scene, while Rig.Waves.Dispelled() tells whether its going counted as a dispelling; a spirit
 * that takes a house leaves without being counted. Tests that change Definition do so before
 * beginning the night it should shape.
 */
#include "Engine/Graphics/SpriteRenderer.h"
#include "Scripts/Core/Palette.h"
#include "Scripts/Core/ProceduralSprites.h"
#include "Scripts/Enemies/Blower.h"
#include "Scripts/Enemies/FireflySwarm.h"
#include "Scripts/Enemies/MotherShadow.h"
#include "Scripts/Enemies/OwlShadow.h"
#include "Scripts/Enemies/Pirogue.h"
#include "Scripts/Enemies/Thief.h"
#include "Scripts/Run/Bo/BoNightEffects.h"
#include "Scripts/Village/Modules/AllyPatrolModule.h"
#include "Scripts/Village/Modules/ShrineModule.h"
#include "Scripts/Village/Modules/SweepHazardModule.h"
#include "Tests/Support/Night/NightStage.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace Kovalune::Enemies {
namespace {

using Engine::Handle;
using Engine::Vec2;
using Guardian::SpinTiming;
using testing::ElementsAre;

/// Far outside the village's walls, where nothing is in the way.
constexpr Vec2 Field(100, 100);
// Unit length, so the factor before it is a distance: Field - 20.0f * East is the point (80, 100).
constexpr Vec2 East(1, 0);

// NightStage is a public base so that its controls can also be reached through a Spirits&, as the
// lambdas in the dispeller table do.
class Spirits : public testing::Test, public Tests::NightStage {
protected:
    /// A night in which the guardian keeps out of the way.
    void BeginUnguarded() {
        Begin();
        // He now stands exactly on Field, so a spirit set down at Field plus an offset is at that
        // distance from him.
        Rig.Guardian.Teleport(Field);
    }

    // Measured on the scene's clock. A wait that gives up is recorded as a failure, but the
    // elapsed time is still returned and the test goes on.
    float SecondsUntil(const std::function<bool()>& condition) {
        const float start = Scene().Time().Now();
        EXPECT_TRUE(Until(condition));
        return Scene().Time().Now() - start;
    }

    void PutLampsOut() {
        for (Village::House* house : Rig.Village.Houses())
            house->Lamp().Extinguish();
    }

    // Spawn hands back the general enemy type. The cast gives access to what a thief alone has,
    // such as IsCarryingLoot, and yields null if the prefab is of another kind.
    Handle<Thief> SpawnThief(Vec2 position) { return dynamic_cast<Thief*>(Spawn("Thief", position).Get()); }
};

TEST_F(Spirits, EachKindYieldsToItsOwnAura) {
    BeginUnguarded();
    // The two owls bracket the reach of the waking guardian: at 1.84 an owl goes, at 1.86 it
    // stays, so the limit lies close to 1.85. Changing either radius breaks one of the two checks.
    const auto touched = SpawnStill<OwlShadow>(Field + Vec2(0, 1.84f));
    const auto beyond = SpawnStill<OwlShadow>(Field + Vec2(0, 1.86f));
    // These three stand much nearer than the owl that goes, and must still be there after the same
    // frames.
    const auto blower = SpawnStill<Blower>(Field + Vec2(0, 1));
    const auto swarm = SpawnStill<FireflySwarm>(Field + Vec2(0, 1));
    const auto mother = SpawnStill<MotherShadow>(Field + Vec2(0, 1));
    Frames();
    EXPECT_FALSE(touched);
    EXPECT_TRUE(beyond && blower && swarm && mother);

    // The perfect dash takes the farther owl, the blower and the swarm. With the first owl that
    // makes four dispelled, and the mother is the one still alive.
    Dash(Field, East, SpinTiming::Perfect);
    Frames();
    EXPECT_FALSE(beyond || blower || swarm);
    EXPECT_TRUE(mother);
    EXPECT_EQ(Rig.Waves.Dispelled(), 4);
    EXPECT_EQ(Rig.Waves.Alive(), 1);
    // A dispelled spirit must leave the village's list of actors too, not just the count of the
    // living.
    EXPECT_EQ(Rig.Village.Actors().size(), 1u);
}

TEST_F(Spirits, ACrowdIsSpentOnADormantGuardianForOneCord) {
    BeginUnguarded();
    FallAsleep();
    // Asleep, he is reached at a shorter distance than when awake: the limit for an owl is now
    // between 0.94 and 0.96.
    const auto first = SpawnStill<OwlShadow>(Field + Vec2(0, 0.94f));
    const auto second = SpawnStill<MotherShadow>(Field);
    const auto beyond = SpawnStill<OwlShadow>(Field + Vec2(0, 0.96f));
    Frames();
    EXPECT_FALSE(first || second);
    EXPECT_TRUE(beyond);
    // Two spirits reached him in the same frames, yet 2 cords remain. Spirits spent in this way
    // disappear without adding to Dispelled().
    EXPECT_EQ(Rig.Cords.Remaining(), 2);
    EXPECT_EQ(Rig.Waves.Dispelled(), 0);
}

TEST_F(Spirits, TheLatestSlowHoldsUntilTheLatestEnd) {
    BeginUnguarded();
    // Speed 1 makes the distance covered in one second equal to the slowing factor. Starting 20
    // units off, the swarm covers less than 2 in all and never comes near the guardian.
    const auto swarm =
        Rig.Waves.SpawnAt(&Engine::Template().With<FireflySwarm>(R"({"Speed": 1})"), Field - 20.0f * East);
    const auto covered = [&] {
        const float start = swarm->Position().x;
        Seconds(1);
        return swarm->Position().x - start;
    };
    // The factor asked for is 0.01, but the swarm still covers about 0.05 in a second: a slow has
    // a floor and cannot stop a spirit altogether.
    swarm->Slow(0.01f, 2);
    EXPECT_NEAR(covered(), 0.05, 0.01);
    // The newer factor replaces the older one, but the later end is kept. One of the first slow's
    // two seconds is left, so 0.8 holds for that whole second and not for 0.1 s; in the third
    // second full speed is back.
    swarm->Slow(0.8f, 0.1f);
    EXPECT_NEAR(covered(), 0.8, 0.01);
    EXPECT_NEAR(covered(), 1, 0.01);
}

TEST_F(Spirits, AFlierIsAnimatedAboveTheVillageWithItsShadowOnTheGround) {
    BeginUnguarded();
    PutLampsOut();
    const auto blower = Spawn("Blower", {0, 3});
    // Relies on the order of the children: the body comes first, the shadow second.
    const auto& body = *blower->Object().Children()[0]->Find<Engine::SpriteRenderer>();
    const auto& shadow = *blower->Object().Children()[1]->Find<Engine::SpriteRenderer>();
    Frames();
    const Engine::Sprite* frame = body.Sprite();
    Seconds(0.3);
    EXPECT_NE(body.Sprite(), frame);
    // At y = 3 the body is drawn at 24970 and its shadow at -301, which keeps the whole village
    // between the two.
    EXPECT_EQ(body.Order(), 25000 - 30);
    EXPECT_EQ(shadow.Order(), -301);
    EXPECT_EQ(blower->Position(), Vec2(0, 3)) << "with no lamp left, a blower hovers";
}

TEST_F(Spirits, ABlowerWorksFromAfarAndFallsToAPlainDash) {
    BeginUnguarded();
    const Vec2 start(Plaza().x, Rig.Village.Layout().Bounds().YMax() + 5);
    // Chosen from the blower's own starting point, since that is the house it is expected to
    // attack.
    Village::House& house = *Rig.Village.NearestLitHouse(start);
    const auto blower = Spawn("Blower", start);
    SecondsUntil([&] { return house.Lamp().Damage() > 0; });
    // The first damage is the moment it has arrived, so the distance at which it works is read
    // here. The 5 s to open the house are counted from this same moment, without the flight.
    EXPECT_NEAR(glm::distance(blower->Position(), house.Position()), 2.6, 0.05);
    EXPECT_NEAR(SecondsUntil([&] { return house.IsOpen(); }), 5, 0.05);

    Dash(Field, East, SpinTiming::Normal);
    // Set down 3 units along the line of the dash. A blower one unit from a resting guardian is
    // left alone, so it is the dash that must reach it.
    blower->Object().SetPosition(Field + 3.0f * East);
    Seconds(0.2);
    EXPECT_EQ(Rig.Waves.Dispelled(), 1);
}

TEST_F(Spirits, ASwarmClingsAndSlowsTheGuardian) {
    BeginUnguarded();
    const auto swarm = Spawn("FireflySwarm", Field + 4.0f * East);
    Seconds(3);
    // From 4 units away the swarm closes in and stays 1.4 from him, without settling on top of
    // him.
    EXPECT_NEAR(swarm->Position().x - Field.x, 1.4, 0.05);

    // The goal is far enough that he is still running at both checks: even at 14 units per second,
    // 0.8 s take him no more than 11.2 units.
    Touch(Field + 50.0f * East);
    Seconds(0.3);
    // The clinging swarm leaves him six tenths of his speed, 8.4 instead of 14. Once it is
    // dispelled, half a second is enough to regain the rest.
    EXPECT_NEAR(Rig.Guardian.Velocity().x, 0.6 * 14, 0.01);
    swarm->Dispel();
    Seconds(0.5);
    EXPECT_NEAR(Rig.Guardian.Velocity().x, 14, 0.01);
}

// The swarm is its lights alone, each a plain disc of lamplight turned a little toward the trance, above the fliers.
TEST_F(Spirits, ASwarmShowsNothingButItsFireflies) {
    BeginUnguarded();
    const auto swarm = Spawn("FireflySwarm", Field + 4.0f * East);
    int lights = 0;
    for (const Engine::Object* child : swarm->Object().Children()) {
        const auto& drawn = *child->Find<Engine::SpriteRenderer>();
        // The body exists as a child like that of other spirits, but its renderer is switched off.
        if (child->Name() == "Corps") {
            EXPECT_FALSE(drawn.IsEnabled());
        } else if (child->Name().starts_with("Luciole ")) {
            // Counted before the name is compared, so the names must run from 1 to 9 in the order
            // of the children.
            ++lights;
            EXPECT_EQ(child->Name(), fmt::format("Luciole {}", lights));
            EXPECT_EQ(drawn.Sprite(), Core::ProceduralSprites::Disc());
            EXPECT_EQ(drawn.Color(), Engine::Lerp(Core::Palette::Lamp, Core::Palette::Trance, 0.3f));
            EXPECT_EQ(drawn.Order(), 25100);
        } else {
            // Whatever is neither body nor light must be the shadow, so a child added to the
            // prefab under another name fails here.
            EXPECT_EQ(child->Name(), "Ombre");
        }
    }
    EXPECT_EQ(lights, 9);
}

TEST_F(Spirits, AnOwlBlowsThenEntersAndStartsOverWhenTheLampIsRelit) {
    BeginUnguarded();
    const auto owl = Spawn("OwlShadow", House(0).Position());
    EXPECT_NEAR(SecondsUntil([&] { return House(0).IsOpen(); }), 3, 0.05);
    // The owl is now 1 s into an entry that takes 1.2 s. If relighting did not send it back to the
    // start, the house would be taken 0.2 s later; instead it needs the full 3 + 1.2 = 4.2 s
    // again.
    Seconds(1);
    House(0).Lamp().Relight();
    EXPECT_NEAR(SecondsUntil([&] { return House(0).IsTaken(); }), 3 + 1.2, 0.05);
    EXPECT_FALSE(owl);
    EXPECT_EQ(Rig.Waves.Dispelled(), 0);
}

TEST_F(Spirits, TheMotherIsWoundedSplitAndDispelledByPerfectDashesCloseBy) {
    Begin({Run::Bo::BoEffect::GouBlade});
    const Handle<MotherShadow> mother = dynamic_cast<MotherShadow*>(Spawn("MotherShadow", Field).Get());
    // Holds her almost in place for a minute. She may still creep a little, which is why the loop
    // below measures from her current position.
    mother->Slow(0, 60);
    std::vector<int> wounds;
    mother->OnWounded.Subscribe(*this, [&](int remaining) { wounds.push_back(remaining); });
    const float reach = 3.4f + mother->Radius();

    // Neither dash may wound her: the first passes close but is not perfect, the second is perfect
    // but begins 0.1 beyond her reach and leads away from her.
    Dash(Field - 2.0f * East, East, SpinTiming::Normal);
    Dash(Field + (reach + 0.1f) * East, East, SpinTiming::Perfect);
    EXPECT_TRUE(wounds.empty());
    for (int wound = 1; wound <= 3; ++wound) {
        // Her handle must be checked before it is followed, as a wound too many would have removed
        // her.
        ASSERT_TRUE(mother);
        Dash(mother->Position() + (reach - 0.1f) * East, East, SpinTiming::Perfect);
        // Each wound brings two more spirits, the last one included: 3, 5, then 7 spawned,
        // counting herself.
        EXPECT_EQ(Rig.Waves.Spawned(), 1 + 2 * wound);
    }
    EXPECT_THAT(wounds, ElementsAre(2, 1, 0));
    EXPECT_FALSE(mother);
    // The dashes may catch some of the spirits she split into, so the living and the dispelled are
    // added up rather than fixed separately.
    EXPECT_EQ(Rig.Waves.Alive() + Rig.Waves.Dispelled(), 7);

    // Abandoning the night must also clear away the spirits that are left.
    Rig.Director.Abandon();
    EXPECT_TRUE(Rig.Waves.Object().Children().empty());
}

// Only the guardian's own aura and dash leave her whole. The talismans, the allies, the shrine and the sweep drive
// her off as they do any spirit: here, with a swarm beside her.
TEST_F(Spirits, EveryOtherDispellerDrivesTheMotherOffLikeAnySpirit) {
    using Run::Bo::BoEffect;
    // Definition keeps plain pointers to these templates, so they have to outlive the nights begun
    // below.
    const Engine::Template allies =
        Engine::Template("Alliés").With<Village::AllyPatrolModule>(R"({"count": 1, "retargetSeconds": 100})");
    const Engine::Template shrine = Engine::Template("Fétiche").With<Village::ShrineModule>();
    const Engine::Template train = Engine::Template("Train").With<Village::SweepHazardModule>();
    // Reach is called before the spirits exist and Act once they are in place. Whatever would
    // disturb them if done later, or has to be prepared, belongs in Reach.
    struct Dispeller {
        std::string_view Name;
        Run::Bo::BoLoadout Loadout;
        const Engine::Template* Module;
        std::function<Vec2(Spirits&)> Reach; ///< Where it will act.
        std::function<bool(Spirits&)> Act;   ///< False when it did not go off.
    };
    const std::vector<Dispeller> dispellers{
        {"the lightning",
         {BoEffect::HeviossoLightning},
         nullptr,
         [](Spirits&) { return Field + 5.0f * East; },
         [](Spirits& night) {
             std::vector<Vec2> strikes;
             night.Rig.Director.BoEffects().OnLightning.Subscribe(night, [&](Vec2 at) { strikes.push_back(at); });
             night.Dash(Field, -East, SpinTiming::Perfect); // beyond her reach, within the lightning's
             // The subscriber writes to a local list, so it must be removed before the lambda
             // returns.
             night.Rig.Director.BoEffects().OnLightning.Unsubscribe(night);
             EXPECT_THAT(strikes, ElementsAre(Field + 5.0f * East, Field + 5.3f * East));
             return true;
         }},
        {"the trail",
         {BoEffect::DanTrail},
         nullptr,
         [](Spirits& night) {
             // The dash is over before any spirit is set down, so it is the trail left behind that
             // meets them and not the guardian.
             night.Dash(Field, East, SpinTiming::Normal);
             night.Seconds(0.7);
             return Field + Vec2(0.5f, 0.3f);
         },
         [](Spirits&) { return true; }},
        {"an ally",
         {},
         &allies,
         [](Spirits& night) { return night.House(0).Position() + Vec2(1.35f, 1.35f); },
         [](Spirits&) { return true; }},
        {"the shrine",
         {},
         &shrine,
         [](Spirits&) { return Field; },
         [](Spirits& night) {
             // The shrine is the one module in Definition for this row, hence index 0 and the
             // cast.
             auto& module = static_cast<Village::ShrineModule&>(*night.Rig.Village.Modules().at(0));
             std::string wish;
             module.OnWishGranted.Subscribe(night, [&](std::string_view text) { wish = text; });
             night.Dash(night.Plaza(), East, SpinTiming::Normal);
             night.Frames();
             module.OnWishGranted.Unsubscribe(night);
             // Any other wish returns false, and the loop tries again with a new night.
             return wish == "Les azé dispersés";
         }},
        {"the train",
         {},
         &train,
         [](Spirits& night) { return night.Plaza() + 2.0f * East; },
         [](Spirits& night) {
             night.Seconds(13);
             return true;
         }},
    };

    for (const Dispeller& dispeller : dispellers) {
        // Without this, the module of the previous row would act in this row's nights too.
        Definition.ModulePrefabs.clear();
        if (dispeller.Module)
            Definition.ModulePrefabs.push_back(dispeller.Module);
        bool wentOff = false;
        // The shrine's wish is drawn at random, so it may take a few nights to be the one that dispels.
        for (int night = 0; night < 30 && !wentOff; ++night) {
            Begin(dispeller.Loadout);
            // Keeps his aura away from the spirits, as the shrine's row places them exactly on
            // Field.
            Rig.Guardian.Teleport(Field - 20.0f * East);
            const Vec2 place = dispeller.Reach(*this);
            const auto mother = SpawnStill<MotherShadow>(place);
            const auto swarm = SpawnStill<FireflySwarm>(place + 0.3f * East);
            // Tells her being driven off from her merely vanishing. With the total of 2 below, it
            // also rules out a split, which would have brought further spirits.
            int mothersDispelled = 0;
            Rig.Waves.OnEnemyDispelled.Subscribe(
                *this, [&](EnemyBase& enemy) { mothersDispelled += enemy.Is<MotherShadow>() ? 1 : 0; });
            wentOff = dispeller.Act(*this);
            Frames();
            Rig.Waves.OnEnemyDispelled.Unsubscribe(*this);
            if (!wentOff)
                continue;
            EXPECT_FALSE(mother || swarm) << dispeller.Name;
            EXPECT_EQ(mothersDispelled, 1) << dispeller.Name;
            EXPECT_EQ(Rig.Waves.Dispelled(), 2) << dispeller.Name;
        }
        // The checks above are skipped on nights when nothing went off, so a dispeller that never
        // acts must fail here.
        EXPECT_TRUE(wentOff) << dispeller.Name;
    }
}

TEST_F(Spirits, TheMotherBlowsEveryLampOutThenSettlesOnThePlaza) {
    BeginUnguarded();
    const auto mother = Spawn("MotherShadow", House(0).Position());
    EXPECT_NEAR(SecondsUntil([&] { return House(0).IsOpen(); }), 2, 0.05);
    Seconds(100);
    // No lit house is left anywhere, which is what a null answer means.
    EXPECT_EQ(Rig.Village.NearestLitHouse(Plaza()), nullptr);
    EXPECT_EQ(mother->Position(), Plaza());
}

TEST_F(Spirits, AThiefLurksUntilTheLampIsOutThenEscapesWithTheHouse) {
    BeginUnguarded();
    const Vec2 start = Rig.Village.SpawnPoint(0.1f);
    Village::House& house = *Rig.Village.NearestLitHouse(start);
    // On the side he comes from, 3 units out, so he has to step closer to reach his waiting
    // distance of 2.2.
    const auto thief = SpawnThief(house.Position() + 3.0f * Engine::Normalized(start - house.Position()));
    Seconds(10);
    EXPECT_NEAR(glm::distance(thief->Position(), house.Position()), 2.2, 0.05);
    // On dry land he comes without a boat.
    EXPECT_EQ(Scene().Find<Pirogue>(), nullptr);

    house.Lamp().Extinguish();
    SecondsUntil([&] { return thief->IsCarryingLoot(); });
    // Carrying the loot and being gone are separate stages. The house counts as lost at the end,
    // and his escape is not a dispelling.
    SecondsUntil([&] { return !thief; });
    EXPECT_TRUE(house.IsTaken());
    EXPECT_EQ(Rig.Waves.Dispelled(), 0);
}

TEST_F(Spirits, AThiefOnlyGivesTheHouseBackToTheGuardian) {
    for (const bool byGuardian : {true, false}) {
        BeginUnguarded();
        House(0).Lamp().Extinguish();
        const auto thief = SpawnThief(House(0).Position());
        Frames();
        ASSERT_TRUE(thief->IsCarryingLoot());
        // Both ways count as one dispelling; the difference is who did it. Caught by the
        // guardian's aura he gives the house back, dispelled by a plain call he does not.
        if (byGuardian)
            Rig.Guardian.Teleport(thief->Position() + 1.5f * East);
        else
            thief->Dispel();
        Frames();
        EXPECT_EQ(Rig.Waves.Dispelled(), 1);
        EXPECT_EQ(House(0).IsTaken(), !byGuardian);
    }
}

TEST_F(Spirits, AThiefWhoStealsAtTheVeryCentreFleesDownward) {
    BeginUnguarded();
    const Vec2 centre = Rig.Village.Layout().Bounds().Center();
    // House and thief share the centre exactly, so the offset between them and the centre is zero
    // and gives no direction to flee in.
    House(0).Object().SetPosition(centre);
    House(0).Lamp().Extinguish();
    const auto thief = SpawnThief(centre);
    Seconds(0.5);
    EXPECT_LT(thief->Position().y, centre.y - 1);
    SecondsUntil([&] { return !thief; });
}

TEST_F(Spirits, AThiefFromTheWaterMoorsStealsAndSailsAway) {
    Definition.Archetype = Village::LayoutArchetype::Waterside;
    BeginUnguarded();
    const auto thief = SpawnThief(Rig.Village.SpawnPoint(0.5f));
    // Kept as a handle so that the end of the test can tell that the boat has gone with him.
    const Handle<Pirogue> boat = Scene().Find<Pirogue>();
    ASSERT_TRUE(thief->IsAboard());
    EXPECT_EQ(thief->Object().FindInChildren<Engine::SpriteRenderer>()->Color().A, 0) << "he fades in with his boat";

    // Due south of the centre, so that the straight way out crosses the water.
    House(0).Object().SetPosition({Rig.Village.Layout().Bounds().Center().x, Rig.Village.Waterline() + 1.5f});
    House(0).Lamp().Extinguish();
    SecondsUntil([&] { return thief->IsCarryingLoot(); });
    EXPECT_FALSE(thief->IsAboard());
    // While he is ashore the boat waits a quarter of a unit below the waterline.
    EXPECT_FLOAT_EQ(boat->Position().y, Rig.Village.Waterline() - 0.25f);

    SecondsUntil([&] { return thief->IsAboard(); });
    SecondsUntil([&] { return !thief; });
    EXPECT_FALSE(boat);
}

TEST_F(Spirits, OnTheLagoonAThiefStealsFromHisBoatWhichDriftsOffWithoutHim) {
    Definition.Biome = Village::Biome::Lagoon;
    BeginUnguarded();
    House(0).Lamp().Extinguish();
    const auto thief = SpawnThief(House(0).Position() - Vec2(0, 4));
    const Handle<Pirogue> boat = Scene().Find<Pirogue>();
    SecondsUntil([&] { return thief->IsCarryingLoot(); });
    // Unlike on the waterside, he never needs to leave the boat to take the house.
    EXPECT_TRUE(thief->IsAboard());
    EXPECT_EQ(boat->Object().Find<Engine::SpriteRenderer>()->Sprite()->Name(), "pirogue/06");

    thief->Dispel();
    // The boat outlives its thief: it goes 2.2 s after him and not in the same frame.
    EXPECT_NEAR(SecondsUntil([&] { return !boat; }), 2.2, 0.05);
}

}
}
