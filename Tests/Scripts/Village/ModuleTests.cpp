#include "Engine/Graphics/Camera.h"
#include "Scripts/Core/DepthSort.h"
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
        _recipe = Engine::Template("Règle").With<Module>(settings);
        Definition.ModulePrefabs = {&_recipe};
        Begin({}, nightNumber);
        Heard.clear();
        VillageModuleBase& module = *Rig.Village.Modules().at(0);
        module.OnAnnouncement.Subscribe(*this, [this](std::string_view text, bool danger) {
            Heard.push_back((danger ? "! " : "") + std::string(text));
        });
        return static_cast<Module&>(module);
    }

    /// The seconds that pass until a condition holds.
    float Await(const std::function<bool()>& condition) {
        const float start = Scene().Time().Now();
        EXPECT_TRUE(Until(condition));
        return Scene().Time().Now() - start;
    }

    float AwaitAnnouncement() {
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
    Dash(Plaza(), {1, 0}, SpinTiming::Normal);
    EXPECT_EQ(Rig.Guardian.State(), Guardian::SpinState::Trance);
    Rig.Director.Abandon();
    EXPECT_EQ(Rig.Drum.Subdivision(), 1);
}

TEST_F(VillageRule, TheTideDrivesTheGuardianUpTheShoreAndEbbs) {
    Definition.Archetype = LayoutArchetype::Waterside;
    const TideModule& tide = BeginWith<TideModule>(R"({"tideRise": 2})");
    Touch({0, -3});
    EXPECT_NEAR(AwaitAnnouncement(), 10.15, 0.05);
    Seconds(7.85);
    EXPECT_NEAR(tide.Level(), 1, 1e-3);
    EXPECT_TRUE(Rig.Village.IsAfloat({0, 1.9f}));
    EXPECT_GT(Rig.Guardian.Position().y, 2.5f);

    Seconds(18);
    EXPECT_NEAR(Rig.Village.Waterline(), 0.05f, 1e-4);
    EXPECT_NEAR(Rig.Guardian.Position().y, 0.6f, 0.05);
    EXPECT_THAT(Heard, ElementsAre("! La marée monte"));
}

TEST_F(VillageRule, TheHarmattanVeilsTheWholeScreenInWaves) {
    Host().SetScreenSize({540, 1200});
    Definition.Archetype = LayoutArchetype::OrganicStreets;
    BeginWith<VisibilityModule>();
    const Engine::SpriteRenderer& veil = Drawing("Harmattan");
    const auto area = Engine::Rect::Around(veil.Object().Position(), veil.Object().WorldScale());
    const Engine::Rect view = Camera.Find<Engine::Camera>()->View();
    EXPECT_TRUE(area.Contains(view.Min()) && area.Contains(view.Max()));
    EXPECT_EQ(veil.Color().A, 0);

    Seconds(13);
    EXPECT_NEAR(veil.Color().A, 0.6f, 0.06);
    Seconds(8);
    EXPECT_EQ(veil.Color().A, 0);
    EXPECT_THAT(Heard, ElementsAre("! L'harmattan se lève : suis les lampes"));
    EXPECT_NEAR(AwaitAnnouncement(), 8.93, 0.05);
}

TEST_F(VillageRule, ABlackoutMakesHalfTheLampsFlickerAndSparesTheDarkOnes) {
    auto& blackout = BeginWith<CotonouBlackoutModule>("{}", 30);
    std::vector<int> cuts;
    blackout.OnBlackout.Subscribe(*this, [&](int count) { cuts.push_back(count); });
    EXPECT_NEAR(AwaitAnnouncement(), 18, 0.05);
    const auto flickering =
        std::ranges::count_if(Rig.Village.Houses(), [](auto* house) { return house->Lamp().Damage() == 0.8f; });
    EXPECT_TRUE(flickering >= 2 && flickering <= 5) << flickering;

    for (auto* house : Rig.Village.Houses())
        house->Lamp().Extinguish();
    EXPECT_NEAR(Await([&] { return cuts.size() == 2; }), 10, 0.05) << "the shortest interval, however late the night";
    EXPECT_THAT(cuts, ElementsAre(flickering, 0));
    EXPECT_THAT(Heard, ElementsAre("! Délestage ! Un quartier vacille"));
}

TEST_F(VillageRule, TheCampusRelightsALampSevenSecondsAfterItLastWentOut) {
    BeginWith<CampusVigilModule>();
    SendGuardianAway();
    House(0).Lamp().Extinguish();
    House(1).Take();
    House(2).Lamp().Extinguish();
    Seconds(3);
    House(0).Lamp().Relight();
    House(0).Lamp().Extinguish();
    House(2).Lamp().Relight();
    House(2).Lamp().Flicker(0.5f);
    Rig.Director.Abandon();
    House(3).Lamp().Extinguish();

    EXPECT_NEAR(Await([&] { return LampOf(0) == Lit; }), 7, 0.05);
    Seconds(1);
    EXPECT_THAT((std::array{LampOf(1), LampOf(2), LampOf(3)}), ElementsAre(Out, Flickering, Out));
}

TEST_F(VillageRule, ARefugeGivesOneCordForAnUnbrokenRest) {
    Definition.Archetype = LayoutArchetype::Waterside;
    BeginWith<RefugeModule>(R"({"count": 1})");
    const Vec2 refuge(Bounds().Center().x, 1.7f);
    Rig.Guardian.Teleport(refuge);
    Seconds(1.9);
    Rig.Guardian.Teleport(refuge + Vec2(1.15f, 0));
    Frames();
    Rig.Guardian.Teleport(refuge + Vec2(1.05f, 0));
    EXPECT_NEAR(AwaitAnnouncement(), 2, 0.05);
    Seconds(5);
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
        const Vec2 across(along.y, along.x);
        const Scarecrow& onTrack = Plant(Plaza() + along * 3.0f + across * 0.55f);
        const Scarecrow& beside = Plant(Plaza() + across * 0.65f);
        const Engine::SpriteRenderer& vehicle = Drawing("Véhicule");
        const auto entersFrom = [&](float side) {
            const Vec2 place = vehicle.Object().Position();
            return !Bounds().Grown(4).Contains(place) && glm::dot(place, along) * side > 0;
        };

        EXPECT_NEAR(AwaitAnnouncement(), 8.4, 0.05);
        EXPECT_NEAR(Await([&] { return vehicle.IsEnabled(); }), 1.6, 0.05);
        EXPECT_TRUE(entersFrom(1));
        stuns = 0;
        Await([&] { return stuns > 0; });
        EXPECT_FLOAT_EQ(glm::dot(Rig.Guardian.Velocity(), across), 16);
        Await([&] { return !vehicle.IsEnabled(); });
        EXPECT_EQ(stuns, 1);
        EXPECT_EQ(onTrack.Dispelled, 1);
        EXPECT_EQ(beside.Dispelled, 0);
        EXPECT_THAT(Heard, ElementsAre("! Le train arrive !"));

        EXPECT_NEAR(Await([&] { return vehicle.IsEnabled(); }), 6, 0.05);
        EXPECT_TRUE(entersFrom(-1));
    }
}

TEST_F(VillageRule, APaintedVehicleFacesItsWayAndStrikesNoWiderThanAPlainOne) {
    BeginWith<SweepHazardModule>(R"({"frames": "traffic/train"})", 30);
    const Scarecrow& onTrack = Plant(Plaza() + Vec2(3, 0.55f));
    const Scarecrow& underItsRoof = Plant(Plaza() + Vec2(3, 0.65f));
    const Engine::SpriteRenderer& vehicle = Drawing("Véhicule");
    for (const bool westward : {true, false}) {
        Await([&] { return vehicle.IsEnabled(); });
        EXPECT_EQ(vehicle.Sprite()->Name(), "traffic/train/00");
        EXPECT_EQ(vehicle.FlipX(), westward);
        EXPECT_EQ(vehicle.Order(), Core::DepthSort::Flying - 1); // above the houses it passes
        Await([&] { return !vehicle.IsEnabled(); });
    }
    EXPECT_EQ(onTrack.Dispelled, 1);
    EXPECT_EQ(underItsRoof.Dispelled, 0);
}

TEST_F(VillageRule, AlliesDispelWithinReachAndWalkTheSameRoundOnTheSameNight) {
    const auto walk = [&](int nightNumber) {
        BeginWith<AllyPatrolModule>(R"({"kind": "Amazon", "count": 1, "retargetSeconds": 100})", nightNumber);
        const Engine::Object& ally = *Objects("Allié Amazon").at(0);
        EXPECT_THAT(ally.Position() - House(0).Position(), IsNear(1.35, 1.35));
        const std::array actors{&Plant(ally.Position()), &Plant(ally.Position() + Vec2(0, 0.85f)),
                                &Plant(ally.Position() + Vec2(0.95f, 0))};
        Frames();
        EXPECT_THAT((std::array{actors[0]->Dispelled, actors[1]->Dispelled, actors[2]->Dispelled}),
                    ElementsAre(1, 1, 0));
        Seconds(20);
        return ally.Position();
    };
    const Vec2 first = walk(1);
    EXPECT_THAT(walk(1), IsNear(first.x, first.y));
    EXPECT_THAT(walk(2), testing::Not(IsNear(first.x, first.y)));
}

TEST_F(VillageRule, AVillageWithNoHouseGetsNoAlly) {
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
    const Scarecrow& spirit = Plant({});
    House(1).Lamp().Flicker(0.5f);
    House(2).Lamp().Extinguish();
    House(4).Lamp().Extinguish();
    House(5).Take();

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
    Rig.Guardian.Teleport(leader.Position() + Vec2(0.5f, 0));
    Frames();
    EXPECT_TRUE(Rig.Guardian.IsStunned());
    EXPECT_NEAR(glm::length(Rig.Guardian.Velocity()), 8, 0.5);
    SendGuardianAway();
    Await([&] { return untouched.size() == 2; });
    EXPECT_THAT(untouched, ElementsAre(true, false));
    EXPECT_EQ(LampOf(2), Out);
}

TEST_F(VillageRule, TheGeledeSlowEverySpiritWhileTheyDance) {
    BeginWith<ProcessionModule>(R"({"kind": "Gelede"})");
    const Scarecrow& far = Plant({50, 50});
    AwaitAnnouncement();
    EXPECT_EQ(far.Pace, 1);
    Frames();
    EXPECT_EQ(far.Pace, 0.5f);
    EXPECT_THAT(Heard, ElementsAre("Les Gelede dansent : les azé s'apaisent"));
}

TEST_F(VillageRule, TheShrineGrantsOneWishANightToADash) {
    std::set<std::string> wishes;
    for (int night = 0; night < 30 && wishes.size() < 3; ++night) {
        BeginWith<ShrineModule>();
        const Scarecrow& spirit = Plant({50, 50});
        House(0).Lamp().Extinguish();
        House(1).Take();
        Seconds(0.5);
        EXPECT_THAT(Heard, IsEmpty()) << "standing in it is not enough";
        for (int dash = 0; dash < 2; ++dash) {
            Dash(Plaza(), {1, 0}, SpinTiming::Normal);
            Frames();
            Rig.Guardian.Teleport(Plaza());
        }
        ASSERT_THAT(Heard, SizeIs(1));
        EXPECT_EQ(LampOf(0) == Lit, Heard[0] == "Dankoli exauce : Toutes les lampes rallumées");
        EXPECT_EQ(Rig.Cords.Remaining() == 4, Heard[0] == "Dankoli exauce : Une corde de plus");
        EXPECT_EQ(spirit.Dispelled == 1, Heard[0] == "Dankoli exauce : Les azé dispersés");
        EXPECT_EQ(LampOf(1), Out);
        wishes.insert(Heard[0]);
    }
    EXPECT_THAT(wishes, SizeIs(3));
}

}
