/*
 * Plays single village rules in short staged nights and checks what they do to lamps, cords,
 * spirits and the guardian. A test begins a night through BeginWith, which puts one module into
 * the village and collects its announcements in Heard. It then moves the guardian, puts lamps out
 * or plants scarecrows, and lets time pass. Most timings are measured from one announcement to the
 * next event, so the order of the waits is part of each test. The last test goes through the
 * modules of the game's own villages instead and looks at how they are drawn.
 */
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Lights.h"
#include "Scripts/Core/Palette.h"
#include "Scripts/Core/ProceduralSprites.h"
#include "Scripts/Village/Modules/AllyPatrolModule.h"
#include "Scripts/Village/Modules/CampusVigilModule.h"
#include "Scripts/Village/Modules/CotonouBlackoutModule.h"
#include "Scripts/Village/Modules/EchoBeatModule.h"
#include "Scripts/Village/Modules/ProcessionModule.h"
#include "Scripts/Village/Modules/RefugeModule.h"
#include "Scripts/Village/Modules/ShrineModule.h"
#include "Scripts/Village/Modules/SweepHazardModule.h"
#include "Scripts/Village/Modules/TideModule.h"
#include "Scripts/Village/Modules/VisibilityModule.h"
#include "Tests/Scripts/Village/VillageStage.h"

#include <set>

namespace Kovalune::Village {

using enum LampState;
using Guardian::SpinTiming;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class VillageRule : public VillageStage {
protected:
    /// Begins a night under one rule. What it announces is kept, a danger behind "! ".
    template <typename Module>
    Module& BeginWith(std::string_view settings = "{}", int nightNumber = 1) {
        // The definition keeps a pointer to the recipe, so it lives in the fixture and not in this
        // function. A second call replaces it in place.
        _recipe = Engine::Template("Règle").With<Module>(settings);
        Definition.ModulePrefabs = {&_recipe};
        Begin({}, nightNumber);
        // The subscription starts after Begin, so a word spoken while the night is being set up is
        // not heard. Clearing lets one test run several nights and judge each by itself.
        Heard.clear();
        VillageModuleBase& module = *Rig.Village.Modules().at(0);
        module.OnAnnouncement.Subscribe(*this, [this](std::string_view text, bool danger) {
            Heard.push_back((danger ? "! " : "") + std::string(text));
        });
        // The cast holds because the definition was just given a single module, made by this
        // recipe.
        return static_cast<Module&>(module);
    }

    /// The seconds that pass until a condition holds.
    float Await(const std::function<bool()>& condition) {
        // A condition that never comes true fails the test without stopping it, and the time
        // waited is still returned.
        const float start = Scene().Time().Now();
        EXPECT_TRUE(Until(condition));
        return Scene().Time().Now() - start;
    }

    float AwaitAnnouncement() {
        // The count is taken when the wait begins, so words already heard do not end it.
        return Await([this, count = Heard.size()] { return Heard.size() > count; });
    }

    /// Leaves the guardian where no rule reaches it.
    void SendGuardianAway() { Rig.Guardian.Teleport({100, 100}); }

    std::vector<std::string> Heard;

private:
    Engine::Template _recipe;
};

TEST_F(VillageRule, TheEchoMakesHalfBeatsPerfectForOneNight) {
    BeginWith<EchoBeatModule>();
    // Normal timing is not a perfect dash on the drum's usual beat. The trance that follows comes
    // from the echo.
    Dash(Plaza(), {1, 0}, SpinTiming::Normal);
    EXPECT_EQ(Rig.Guardian.State(), Guardian::SpinState::Trance);
    Rig.Director.Abandon();
    // The drum outlives the night, so the rule has to give back the plain beat when the night
    // ends, even by being abandoned.
    EXPECT_EQ(Rig.Drum.Subdivision(), 1);
}

TEST_F(VillageRule, TheTideDrivesTheGuardianUpTheShoreAndEbbs) {
    Definition.Archetype = LayoutArchetype::Waterside;
    const TideModule& tide = BeginWith<TideModule>(R"({"tideRise": 2})");
    // The touch stays below the shore for the whole test, so the guardian keeps pressing toward
    // the water and its height shows where the water holds it.
    Touch({0, -3});
    EXPECT_NEAR(AwaitAnnouncement(), 10.15, 0.05);
    // 10.15 and 7.85 make 18 seconds from the start of the night, when the tide stands full.
    Seconds(7.85);
    EXPECT_NEAR(tide.Level(), 1, 1e-3);
    EXPECT_TRUE(Rig.Village.IsAfloat({0, 1.9f}));
    EXPECT_GT(Rig.Guardian.Position().y, 2.5f);

    Seconds(18);
    EXPECT_NEAR(Rig.Village.Waterline(), 0.05f, 1e-4);
    // Once the water has ebbed, the guardian follows the touch down again and stops 0.55 above the
    // waterline, far short of the -3 it is drawn to.
    EXPECT_NEAR(Rig.Guardian.Position().y, 0.6f, 0.05);
    // The ebb goes without a word; the rise alone is announced, and as a danger.
    EXPECT_THAT(Heard, ElementsAre("! La marée monte"));
}

TEST_F(VillageRule, TheHarmattanVeilsTheVillageInWavesAndOnlyItsOpacityMoves) {
    Definition.Archetype = LayoutArchetype::OrganicStreets;
    BeginWith<VisibilityModule>();
    const Engine::SpriteRenderer& veil = Drawing("Harmattan");
    const Engine::Color dust = Engine::Lerp(Core::Palette::Straw, Core::Palette::Ground, 0.5f);
    // All that must not move: sprite, place, size and colour apart from the opacity. The veil is
    // 12 larger than the bounds both ways, which is 6 past each edge, so its border stays outside
    // the village.
    const auto isStill = [&] {
        return veil.Sprite() == Core::ProceduralSprites::Square() && veil.Object().Position() == Bounds().Center() &&
               veil.Object().LocalScale() == Bounds().Size() + 12.0f && veil.Color().WithAlpha(0) == dust.WithAlpha(0);
    };
    EXPECT_TRUE(isStill());
    EXPECT_EQ(veil.Color().A, 0);

    std::set<float> opacities;
    for (int frame = 0; frame < 13 * 60; ++frame, Frames()) {
        ASSERT_TRUE(isStill()) << frame;
        opacities.insert(veil.Color().A);
    }
    // Many different values mean that the veil thickens by degrees; a rule that switched it on and
    // off would leave two.
    EXPECT_GT(opacities.size(), 100u);
    EXPECT_NEAR(veil.Color().A, 0.6f, 0.06);
    Seconds(8);
    EXPECT_EQ(veil.Color().A, 0);
    EXPECT_THAT(Heard, ElementsAre("! L'harmattan se lève : suis les lampes"));
    // The veil comes in waves: with the first one gone, a second is announced without anything
    // being done.
    EXPECT_NEAR(AwaitAnnouncement(), 8.93, 0.05);
}

TEST_F(VillageRule, ABlackoutMakesHalfTheLampsFlickerAndSparesTheDarkOnes) {
    auto& blackout = BeginWith<CotonouBlackoutModule>("{}", 30);
    std::vector<int> cuts;
    blackout.OnBlackout.Subscribe(*this, [&](int count) { cuts.push_back(count); });
    EXPECT_NEAR(AwaitAnnouncement(), 18, 0.05);
    // The count is kept because the lamps hit are not fixed in advance: the event must report this
    // same number further down.
    const auto flickering =
        std::ranges::count_if(Rig.Village.Houses(), [](auto* house) { return house->Lamp().Damage() == 0.8f; });
    EXPECT_TRUE(flickering >= 2 && flickering <= 5) << flickering;

    // With every lamp out, the second cut finds nothing to trouble. It is still reported, with a
    // count of 0, but not announced, so Heard keeps its single line.
    for (auto* house : Rig.Village.Houses())
        house->Lamp().Extinguish();
    EXPECT_NEAR(Await([&] { return cuts.size() == 2; }), 10, 0.05) << "the shortest interval, however late the night";
    EXPECT_THAT(cuts, ElementsAre(flickering, 0));
    EXPECT_THAT(Heard, ElementsAre("! Délestage ! Un quartier vacille"));
}

TEST_F(VillageRule, TheCampusRelightsALampSevenSecondsAfterItLastWentOut) {
    BeginWith<CampusVigilModule>();
    // With the guardian out of reach, any lamp that comes back on was lit by the rule.
    SendGuardianAway();
    House(0).Lamp().Extinguish();
    // A house that has been taken is beyond the campus too, and its lamp stays out.
    House(1).Take();
    House(2).Lamp().Extinguish();
    Seconds(3);
    House(0).Lamp().Relight();
    // Going out again starts the seven seconds afresh. Counted from the first time, the lamp would
    // be back after 4.
    House(0).Lamp().Extinguish();
    House(2).Lamp().Relight();
    // This lamp was lit again before its time and now flickers. The relight that was due for it
    // must not turn the flicker into a full flame.
    House(2).Lamp().Flicker(0.5f);
    // The end of the night splits the cases: house 0 went out before it and is still relit, while
    // house 3 goes out after it and is not.
    Rig.Director.Abandon();
    House(3).Lamp().Extinguish();

    EXPECT_NEAR(Await([&] { return LampOf(0) == Lit; }), 7, 0.05);
    Seconds(1);
    EXPECT_THAT((std::array{LampOf(1), LampOf(2), LampOf(3)}), ElementsAre(Out, Flickering, Out));
}

TEST_F(VillageRule, ARefugeGivesOneCordForAnUnbrokenRest) {
    Definition.Archetype = LayoutArchetype::Waterside;
    BeginWith<RefugeModule>(R"({"count": 1})");
    // A single refuge lies in the middle of the width, just above the shore.
    const Vec2 refuge(Bounds().Center().x, 1.7f);
    Rig.Guardian.Teleport(refuge);
    Seconds(1.9);
    // The refuge ends between 1.05 and 1.15 from its centre. One frame outside throws away the 1.9
    // seconds already rested, so the wait after coming back is a full 2 and not 0.1.
    Rig.Guardian.Teleport(refuge + Vec2(1.15f, 0));
    Frames();
    Rig.Guardian.Teleport(refuge + Vec2(1.05f, 0));
    EXPECT_NEAR(AwaitAnnouncement(), 2, 0.05);
    Seconds(5);
    // Three cords at the start and one given back. Five more seconds of rest in the same place
    // bring nothing further.
    EXPECT_EQ(Rig.Cords.Remaining(), 4);
    EXPECT_THAT(Heard, ElementsAre("L'acadja te rend une corde"));
}

TEST_F(VillageRule, ASweepWarnsThenClearsItsTrackEachWayInTurn) {
    int stuns = 0;
    Rig.Guardian.OnStunned.Subscribe(*this, [&] { ++stuns; });
    for (const bool horizontal : {true, false}) {
        SCOPED_TRACE(horizontal);
        BeginWith<SweepHazardModule>(fmt::format(R"({{"horizontal": {}}})", horizontal), 30);
        const Vec2 along = horizontal ? Vec2(1, 0) : Vec2(0, 1);
        // Swapping the parts of a unit axis gives the other one, so the same distances serve both
        // directions.
        const Vec2 across(along.y, along.x);
        // The track is 1.2 wide and reaches 0.6 to either side of its middle: 0.55 is swept, 0.65
        // is spared.
        const Scarecrow& onTrack = Plant(Plaza() + along * 3.0f + across * 0.55f);
        const Scarecrow& beside = Plant(Plaza() + across * 0.65f);
        const Engine::SpriteRenderer& vehicle = Drawing("Véhicule");
        const auto entersFrom = [&](float side) {
            // The vehicle must appear beyond the ends of the band, more than 4 outside the bounds,
            // so that it is not seen to pop up. The sign of the product tells from which end it
            // comes.
            const Vec2 place = vehicle.Object().Position();
            return !Bounds().Grown(4).Contains(place) && glm::dot(place, along) * side > 0;
        };

        EXPECT_NEAR(AwaitAnnouncement(), 8.4, 0.05);
        EXPECT_NEAR(Await([&] { return vehicle.IsEnabled(); }), 1.6, 0.05);
        EXPECT_TRUE(entersFrom(1));
        // The counter is shared by both directions, so it starts again before the vehicle reaches
        // the guardian, who stands at the plaza on the track.
        stuns = 0;
        Await([&] { return stuns > 0; });
        // The push goes across the track and not along it. That takes the guardian out of the way,
        // so one passage stuns once.
        EXPECT_FLOAT_EQ(glm::dot(Rig.Guardian.Velocity(), across), 16);
        Await([&] { return !vehicle.IsEnabled(); });
        EXPECT_EQ(stuns, 1);
        EXPECT_EQ(onTrack.Dispelled, 1);
        EXPECT_EQ(beside.Dispelled, 0);
        EXPECT_THAT(Heard, ElementsAre("! Le train arrive !"));

        // Counted from the moment the vehicle leaves to the moment it appears again, this time
        // from the opposite end.
        EXPECT_NEAR(Await([&] { return vehicle.IsEnabled(); }), 6, 0.05);
        EXPECT_TRUE(entersFrom(-1));
    }
}

// The band and the vehicle are all there is to see: a lit band the colour of the ground, blinking toward the vehicle
// before it comes, and a plain square that keeps its colour from end to end.
TEST_F(VillageRule, ASweepIsDrawnAsABandAndASquareInItsColour) {
    const Engine::Color band = Core::Palette::Ground * 1.3f;
    for (const auto& [settings, color] :
         {std::pair{"{}", Core::Palette::ClothRed},
          {R"({"color": "#E9B23A", "horizontal": false, "length": 2.8})", *Engine::Color::Parse("#E9B23A")}}) {
        SCOPED_TRACE(settings);
        const SweepHazardModule& module = BeginWith<SweepHazardModule>(settings);
        std::vector<std::string> parts;
        // Names are taken in the order of the children, so an added, missing or moved part fails
        // the test.
        for (const Engine::Object* child : module.Object().Children())
            parts.push_back(child->Name());
        EXPECT_THAT(parts, ElementsAre("Bande", "Véhicule"));

        const Engine::SpriteRenderer& track = Drawing("Bande");
        const Engine::SpriteRenderer& vehicle = Drawing("Véhicule");
        // The settings are plain C strings. Comparing with a string_view compares their text,
        // where two pointers would compare addresses.
        const bool horizontal = settings == std::string_view("{}");
        // The band runs 4 past the bounds at both ends: 8 more than their length, by 1.2 across.
        const Vec2 length = horizontal ? Vec2(Bounds().Width + 8, 1.2f) : Vec2(1.2f, Bounds().Height + 8);
        EXPECT_EQ(track.Material(), Engine::Material::Lit);
        EXPECT_EQ(track.Object().LocalScale(), length);
        EXPECT_EQ(track.Color(), band);
        EXPECT_EQ(vehicle.Sprite(), Core::ProceduralSprites::Square());
        EXPECT_EQ(vehicle.Order(), 24999);
        EXPECT_EQ(vehicle.Color(), color);

        AwaitAnnouncement();
        // The first check falls on the very frame of the announcement, before any other has run,
        // so the blinking must start with the words.
        for (int frame = 0; frame < 10; ++frame, Frames()) {
            // Between 0.3 and 0.7 of the way to the vehicle's colour.
            const float blink = 0.5f + 0.2f * std::sin(40 * Scene().Time().Now());
            const Engine::Color expected = Engine::Lerp(band, color, blink);
            // Pointers to the four channels let one line compare them all, opacity included, with
            // room for rounding.
            for (const auto channel : {&Engine::Color::R, &Engine::Color::G, &Engine::Color::B, &Engine::Color::A})
                EXPECT_NEAR(track.Color().*channel, expected.*channel, 1e-5f);
        }
        Await([&] { return vehicle.IsEnabled(); });
        // The blinking has to stop and give back the plain band in the frame in which the vehicle
        // appears.
        EXPECT_EQ(track.Color(), band);
        while (vehicle.IsEnabled()) {
            EXPECT_EQ(vehicle.Color(), color);
            EXPECT_EQ(vehicle.Order(), 24999); // above the houses it passes, all the way
            Frames();
        }
    }
}

TEST_F(VillageRule, AlliesDispelWithinReachAndWalkTheSameRoundOnTheSameNight) {
    const auto walk = [&](int nightNumber) {
        BeginWith<AllyPatrolModule>(R"({"kind": "Amazon", "count": 1, "retargetSeconds": 100})", nightNumber);
        const Engine::Object& ally = *Objects("Allié Amazon").at(0);
        // An ally starts beside the first house, and the same offset on every night makes the
        // walks comparable.
        EXPECT_THAT(ally.Position() - House(0).Position(), IsNear(1.35, 1.35));
        // One scarecrow stands on the ally, one at 0.85 and one at 0.95: the reach ends between
        // the last two. They are planted before the first frame, while the ally is still at its
        // start.
        const std::array actors{&Plant(ally.Position()), &Plant(ally.Position() + Vec2(0, 0.85f)),
                                &Plant(ally.Position() + Vec2(0.95f, 0))};
        Frames();
        EXPECT_THAT((std::array{actors[0]->Dispelled, actors[1]->Dispelled, actors[2]->Dispelled}),
                    ElementsAre(1, 1, 0));
        Seconds(20);
        // The position is returned by value, because the next walk begins a new night with a new
        // ally.
        return ally.Position();
    };
    const Vec2 first = walk(1);
    // Night 1 is walked again on a rig that has already played, so the round may depend on the
    // night's number but not on what went before.
    EXPECT_THAT(walk(1), IsNear(first.x, first.y));
    EXPECT_THAT(walk(2), testing::Not(IsNear(first.x, first.y)));
}

TEST_F(VillageRule, AVillageWithNoHouseGetsNoAlly) {
    // Set directly, which gets round the check that reading JSON makes. An ally starts from a
    // house, so without one the module has to do nothing and still live through a frame.
    Definition.HouseCount = 0;
    BeginWith<AllyPatrolModule>();
    Frames();
    EXPECT_THAT(Objects("Allié"), IsEmpty());
}

TEST_F(VillageRule, AProcessionLeftInPeaceBlessesTheLastDarkHouse) {
    auto& procession = BeginWith<ProcessionModule>();
    std::vector<bool> untouched;
    procession.OnCrossed.Subscribe(*this, [&](bool inPeace) { untouched.push_back(inPeace); });
    SendGuardianAway();
    // The spirit stands inside the village and must keep its full pace, unlike under the Gelede in
    // the next test.
    const Scarecrow& spirit = Plant({});
    // Of these four, houses 2 and 4 can be blessed: a flickering lamp is not dark, and a taken
    // house cannot be relit. The later of the two, 4, is chosen.
    House(1).Lamp().Flicker(0.5f);
    House(2).Lamp().Extinguish();
    House(4).Lamp().Extinguish();
    House(5).Take();

    // The wait varies from night to night, so anything between 7.95 and 14.05 seconds is accepted.
    EXPECT_NEAR(AwaitAnnouncement(), 11, 3.05);
    const Engine::Object& leader = *Objects("Egungun 1").at(0);
    EXPECT_FALSE(Bounds().Contains(leader.Position())) << "placed before it is shown";
    AwaitAnnouncement();
    EXPECT_THAT(Heard, ElementsAre("Les Egungun passent : ne les touche pas", "Les ancêtres bénissent une maison"));
    EXPECT_THAT((std::array{LampOf(1), LampOf(2), LampOf(4), LampOf(5)}), ElementsAre(Flickering, Out, Lit, Out));
    EXPECT_FALSE(leader.IsActive());
    EXPECT_EQ(spirit.Pace, 1);

    // The next crossing is touched, and blesses nothing.
    AwaitAnnouncement();
    // The position is read at the moment of the touch, since the leader keeps walking; half a unit
    // away is close enough to count.
    Rig.Guardian.Teleport(leader.Position() + Vec2(0.5f, 0));
    Frames();
    EXPECT_TRUE(Rig.Guardian.IsStunned());
    EXPECT_NEAR(glm::length(Rig.Guardian.Velocity()), 8, 0.5);
    // Sent off again so that the rest of the crossing runs without the guardian. The one touch has
    // spoilt the blessing already.
    SendGuardianAway();
    Await([&] { return untouched.size() == 2; });
    // The event comes at the end of both crossings and says whether the procession was left alone.
    EXPECT_THAT(untouched, ElementsAre(true, false));
    EXPECT_EQ(LampOf(2), Out);
}

TEST_F(VillageRule, TheGeledeSlowEverySpiritWhileTheyDance) {
    BeginWith<ProcessionModule>(R"({"kind": "Gelede"})");
    // Planted far outside the village to show that the dance has no reach: it slows a spirit
    // wherever it is.
    const Scarecrow& far = Plant({50, 50});
    AwaitAnnouncement();
    // The words come first and the pace changes in the following frame, so a check made at the
    // announcement still finds 1.
    EXPECT_EQ(far.Pace, 1);
    Frames();
    EXPECT_EQ(far.Pace, 0.5f);
    EXPECT_THAT(Heard, ElementsAre("Les Gelede dansent : les azé s'apaisent"));
}

TEST_F(VillageRule, TheShrineGrantsOneWishANightToADash) {
    std::set<std::string> wishes;
    // The wish is drawn by chance, so nights are played until all three have been seen, with 30 as
    // the limit.
    for (int night = 0; night < 30 && wishes.size() < 3; ++night) {
        BeginWith<ShrineModule>();
        const Scarecrow& spirit = Plant({50, 50});
        House(0).Lamp().Extinguish();
        // A taken house, to show further down that even the wish for all lamps does not bring it
        // back.
        House(1).Take();
        Seconds(0.5);
        EXPECT_THAT(Heard, IsEmpty()) << "standing in it is not enough";
        // The second dash starts from the shrine like the first, thanks to the teleport, and must
        // yield nothing: one wish is heard, not two.
        for (int dash = 0; dash < 2; ++dash) {
            Dash(Plaza(), {1, 0}, SpinTiming::Normal);
            Frames();
            Rig.Guardian.Teleport(Plaza());
        }
        ASSERT_THAT(Heard, SizeIs(1));
        // Comparing both truths checks two things at once: the wish announced took effect, and the
        // other two did not. A fourth cord is the extra one, as a night starts with three.
        EXPECT_EQ(LampOf(0) == Lit, Heard[0] == "Dankoli exauce : Toutes les lampes rallumées");
        EXPECT_EQ(Rig.Cords.Remaining() == 4, Heard[0] == "Dankoli exauce : Une corde de plus");
        EXPECT_EQ(spirit.Dispelled == 1, Heard[0] == "Dankoli exauce : Les azé dispersés");
        EXPECT_EQ(LampOf(1), Out);
        wishes.insert(Heard[0]);
    }
    EXPECT_THAT(wishes, SizeIs(3));
}

// The game's own templates: allies are a shadow and a body and give no light; the refuges and the shrine are plain
// rings on the ground, with nothing planted round them.
TEST_F(VillageRule, TheGamesAlliesRefugesAndShrineAreDrawnWithTheirShapesAlone) {
    const auto names = [](const Engine::Object& parent) {
        std::vector<std::string> found;
        for (const Engine::Object* child : parent.Children())
            found.push_back(child->Name());
        return found;
    };
    // Notes which kinds were met. Without it the test would pass even if no village had such a
    // module.
    std::set<std::string> seen;
    for (const VillageDefinition& village : GameVillages().Villages()) {
        for (const Engine::Template* prefab : village.ModulePrefabs) {
            SCOPED_TRACE(prefab->Name());
            // Each module is put alone into an otherwise default night, so index 0 is the one
            // under test.
            Definition.ModulePrefabs = {prefab};
            Begin();
            Frames();
            const VillageModuleBase& module = *Rig.Village.Modules().at(0);
            if (dynamic_cast<const AllyPatrolModule*>(&module)) {
                seen.insert("allies");
                ASSERT_THAT(module.Object().Children(), testing::Not(IsEmpty()));
                for (const Engine::Object* ally : module.Object().Children()) {
                    EXPECT_THAT(names(*ally), ElementsAre("Ombre", "Corps"));
                    // The whole tree below the ally is searched, not just its two parts.
                    EXPECT_EQ(ally->FindInChildren<Engine::PointLight>(), nullptr);
                }
            } else if (dynamic_cast<const RefugeModule*>(&module)) {
                seen.insert("refuges");
                for (const Engine::Object* refuge : module.Object().Children()) {
                    EXPECT_TRUE(refuge->Name().starts_with("Acadja ")) << refuge->Name();
                    EXPECT_EQ(refuge->Find<Engine::SpriteRenderer>()->Sprite(), Core::ProceduralSprites::Ring(0.2f));
                }
            } else if (dynamic_cast<const ShrineModule*>(&module)) {
                seen.insert("shrine");
                EXPECT_THAT(names(module.Object()), ElementsAre("Halo du fétiche"));
                EXPECT_EQ(Drawing("Halo du fétiche").Sprite(), Core::ProceduralSprites::Ring(0.12f));
            }
        }
    }
    // A set is sorted, so the names come in alphabetical order whatever village brought them
    // first.
    EXPECT_THAT(seen, ElementsAre("allies", "refuges", "shrine"));
}

}
