#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Lights.h"
#include "Scripts/Village/LandmarkBuilder.h"
#include "Scripts/Village/VillageAssembly.h"
#include "Scripts/Village/VillageCameraFraming.h"
#include "Scripts/Village/VillageLayoutBuilder.h"
#include "Tests/Scripts/Village/VillageStage.h"
#include "Tests/Support/LogWatch.h"

namespace Kovalune::Village {

using enum LampState;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class NightVillage : public VillageStage {
protected:
    NightVillage() {
        Rig.Village.OnLampChanged.Subscribe(*this, [this](Lamp&, LampState state) { Changes.push_back(state); });
    }

    void BeginPainted(std::string_view village, const VillageArt& art = GameArt()) {
        Definition = *GameVillages().Find(village);
        Definition.ModulePrefabs.clear();
        Rig.Village.SetArt(&art);
        Begin();
    }

    std::vector<LampState> Changes;
};

TEST_F(NightVillage, ALampWearsDownAndAnnouncesOnlyRealChanges) {
    Begin();
    Lamp& lamp = House(0).Lamp();
    lamp.Blow(0);
    lamp.Blow(1.5f);
    lamp.Flicker(0.2f);
    EXPECT_FLOAT_EQ(lamp.Damage(), 0.5f);
    lamp.Flicker(2);
    EXPECT_FLOAT_EQ(lamp.Damage(), 0.95f);
    EXPECT_THAT(Changes, ElementsAre(Flickering));

    lamp.Blow(0.2f);
    lamp.Flicker(0.5f);
    lamp.Blow(1);
    Frames();
    EXPECT_TRUE(House(0).IsOpen());
    EXPECT_EQ(lamp.Object().Find<Engine::PointLight>()->Intensity(), 0);
    lamp.Relight();
    EXPECT_THAT(Changes, ElementsAre(Flickering, Out, Lit));
}

TEST_F(NightVillage, AHouseIsTakenOnceAndOnlyRestoringBringsItBack) {
    Begin();
    int taken = 0;
    Rig.Village.OnHouseTaken.Subscribe(*this, [&](Village::House&) { ++taken; });
    const Engine::Color standing = House(0).Walls().Color();
    House(0).Take();
    House(0).Take();
    Rig.Guardian.Teleport(House(0).Position() + Vec2(1.5f, 0));
    Frames();
    EXPECT_EQ(taken, 1);
    EXPECT_FALSE(House(0).IsOpen());
    EXPECT_EQ(Rig.Village.HousesStanding(), 6);
    EXPECT_LT(House(0).Walls().Color().R, standing.R);
    EXPECT_THAT(Changes, ElementsAre(Out));

    House(0).Restore();
    EXPECT_EQ(House(0).Walls().Color(), standing);
    EXPECT_THAT(Changes, ElementsAre(Out, Lit));
}

TEST_F(NightVillage, AnAwakeGuardianRelightsWithinItsReach) {
    Begin();
    const auto relightsFrom = [&](float distance) {
        House(0).Lamp().Extinguish();
        Rig.Guardian.Teleport(House(0).Position() + Vec2(distance, 0));
        Frames();
        return LampOf(0) == Lit;
    };
    EXPECT_TRUE(relightsFrom(1.69f));
    EXPECT_FALSE(relightsFrom(1.71f));
    Rig.Village.SetRelightRadiusMultiplier(1.6f);
    EXPECT_TRUE(relightsFrom(2.7f));
    FallAsleep();
    EXPECT_FALSE(relightsFrom(1.69f));
}

TEST_F(NightVillage, FindsTheNearestLitOrOpenHouse) {
    Begin();
    const Vec2 from = House(0).Position();
    EXPECT_EQ(Rig.Village.NearestOpenHouse(from), nullptr);
    House(0).Lamp().Flicker(0.9f);
    EXPECT_EQ(Rig.Village.NearestLitHouse(from), &House(0));
    House(0).Take();
    House(6).Lamp().Extinguish();
    EXPECT_NE(Rig.Village.NearestLitHouse(from), &House(0));
    EXPECT_EQ(Rig.Village.NearestOpenHouse(from), &House(6));
}

TEST_F(NightVillage, ListsAnActorOnceUntilTheNightEnds) {
    Begin();
    Rig.Village.RegisterActor(Plant({}));
    EXPECT_THAT(Rig.Village.Actors(), SizeIs(1));
    Rig.Village.EndNight();
    EXPECT_THAT(Rig.Village.Actors(), IsEmpty());
}

TEST_F(NightVillage, KeepsTheGuardianOutOfTheWaterAndWithinTheBounds) {
    Definition.Archetype = LayoutArchetype::Waterside;
    Begin();
    Touch({30, -10});
    Seconds(3);
    EXPECT_NEAR(Rig.Guardian.Position().x, Bounds().XMax() - 0.6f, 0.05);
    EXPECT_NEAR(Rig.Guardian.Position().y, 0.6f, 0.05);
}

TEST_F(NightVillage, EachBuildHasItsOwnWaterline) {
    BeginPainted("Grand-Popo");
    EXPECT_THAT(Rig.Village.SpawnPoint(1.25f), IsNear(Bounds().XMin() + Bounds().Width / 4, 0.6f * Bounds().YMin()));
    EXPECT_FALSE(Rig.Village.IsAfloat({0, 0.4f}));
    Rig.Village.RaiseWater(0.5f);
    Rig.Village.RaiseWater(0.5f);
    EXPECT_NEAR(Rig.Village.Waterline(), 0.5f, 1e-5);
    EXPECT_EQ(Objects("Rivage").at(0)->Position().y, 0.5f);

    BeginPainted("Cotonou");
    EXPECT_FALSE(Rig.Village.IsAfloat({0, -1000}));
    Rig.Village.RaiseWater(0.5f);
    EXPECT_EQ(Rig.Village.Waterline(), Bounds().YMin() + 0.5f);

    BeginPainted("Ganvié");
    Rig.Village.RaiseWater(0.5f);
    EXPECT_TRUE(Rig.Village.IsAfloat({0, 1000}));
}

TEST_F(NightVillage, TheSameSeedPaintsTheSameVillage) {
    const auto paint = [&] {
        BeginPainted("Natitingou");
        std::vector<std::tuple<const Engine::Sprite*, float, float, bool>> pieces;
        for (const Engine::Object* object : Objects(""))
            if (const auto* drawing = object->Find<Engine::SpriteRenderer>())
                pieces.emplace_back(drawing->Sprite(), object->Position().x, object->LocalScale().x, drawing->FlipX());
        Frames();
        return pieces;
    };
    const auto first = paint();
    EXPECT_THAT(Objects("Rocher"), SizeIs(testing::Gt(10u)));
    EXPECT_EQ(paint(), first);
}

TEST_F(NightVillage, TheOutskirtsHideNothingOfTheVillageAndStayOutOfTheSea) {
    for (const char* name : {"Porto-Novo", "Grand-Popo", "Natitingou"}) {
        BeginPainted(name);
        Frames();
        ASSERT_THAT(Objects("Lisière"), SizeIs(testing::Gt(8u))) << name;
        for (const Engine::Object* plant : Objects("Lisière")) {
            const float foot = plant->Position().y;
            const float height =
                plant->Find<Engine::SpriteRenderer>()->Sprite()->Bounds().YMax() * plant->LocalScale().y;
            EXPECT_TRUE(foot > Bounds().YMax() || foot + height <= Bounds().YMin()) << name;
            EXPECT_FALSE(Rig.Village.IsAfloat(plant->Position())) << name;
        }
    }
}

TEST_F(NightVillage, DecorKeepsToItsElementAndOffThePlaza) {
    BeginPainted("Possotomè");
    ASSERT_THAT(Objects("Décor"), SizeIs(testing::Gt(8u)));
    for (const Engine::Object* decor : Objects("Décor")) {
        const Vec2 place = decor->Position();
        const bool floats = decor->Name() == "Décor Pirogue" || decor->Name() == "Décor Hyacinth";
        EXPECT_TRUE(floats ? place.y < 0 : place.y >= 2.9f) << decor->Name();
        EXPECT_GE(glm::distance(place, Plaza()), 3);
        EXPECT_FALSE(!floats && Rig.Village.Layout().IsBlocked(place, 0.5f));
    }
}

TEST_F(NightVillage, NoTreeStandsInFrontOfALamp) {
    for (const VillageDefinition& village : GameVillages().Villages()) {
        BeginPainted(village.FrenchName);
        for (const Engine::Object* decor : Objects("Décor")) {
            const auto& drawing = *decor->Find<Engine::SpriteRenderer>();
            for (const auto* house : Rig.Village.Houses())
                EXPECT_FALSE(drawing.Order() > house->Walls().Order() &&
                             drawing.Sprite()->Bounds().Contains(house->Lamp().Object().Position() - decor->Position()))
                    << village.FrenchName;
        }
    }
}

TEST_F(NightVillage, EachWaterHasItsOwnLifeAndLeavesOutWhatIsNotPainted) {
    const auto layers = [&] {
        Seconds(1);
        return std::array{Objects("Surface").size(), Objects("Vague").size(), Objects("Rond").size(),
                          Objects("Radeau").size()};
    };
    BeginPainted("Grand-Popo");
    EXPECT_THAT(layers(), ElementsAre(1, 2, 0, 0));
    BeginPainted("Possotomè");
    EXPECT_THAT(layers(), ElementsAre(1, 0, 4, 0));
    BeginPainted("Malanville");
    EXPECT_THAT(layers(), ElementsAre(1, 0, 0, 0));
    const float before = Objects("Surface").at(0)->Position().x;
    Seconds(1);
    EXPECT_NEAR(Objects("Surface").at(0)->Position().x - before, 0.7f, 0.01);

    const VillageArt none;
    for (const char* village : {"Grand-Popo", "Ganvié"}) {
        BeginPainted(village, none);
        EXPECT_THAT(layers(), testing::Each(0));
    }
}

TEST_F(NightVillage, TheLagoonMirrorsItsHousesAndCarriesTheGuardian) {
    BeginPainted("Ganvié");
    Frames();
    const float standing = Drawing("Reflet").Color().B;
    House(0).Take();
    Rig.Guardian.Teleport(Plaza() + Vec2(0.5f, 0));
    Frames();
    EXPECT_LT(Drawing("Reflet").Color().B, standing / 2);
    EXPECT_THAT(Drawing("Radeau").Object().Position(), IsNear(Plaza().x + 0.5f, Plaza().y));
}

TEST_F(NightVillage, ATemplateThatIsNoModuleIsReportedAndTheOthersStillWork) {
    const Engine::Template empty("Vide");
    Definition.ModulePrefabs = {nullptr, &empty, GameVillages().First()->ModulePrefabs.at(0)};
    const Tests::LogWatch error("Le prefab Vide n'a pas de VillageModuleBase.");
    Begin();
    EXPECT_EQ(error.Count(), 1u);
    EXPECT_THAT(Rig.Village.Modules(), SizeIs(1));
    Rig.Director.Preview(&Definition);
    EXPECT_THAT(Rig.Village.Modules(), IsEmpty());
}

TEST_F(NightVillage, EveryLandmarkButTheBeachCanBeDrawnInCode) {
    for (std::size_t i = 0; i < Engine::EnumCount<LandmarkKind>; ++i) {
        const auto kind = static_cast<LandmarkKind>(i);
        const Engine::Object& root = LandmarkBuilder::Build(kind, {3, -2}, Rig.Village.Object(), {});
        EXPECT_EQ(root.Children().empty(), kind == LandmarkKind::None || kind == LandmarkKind::Beach) << root.Name();
    }
    EXPECT_THAT(Objects("Repère Mosque").at(0)->Children().at(1)->Position(), IsNear(3, -0.9));
}

TEST_F(NightVillage, TheCameraFramesByWidthOrHeightUnlessItIsLent) {
    const Engine::Camera& camera = *Camera.Find<Engine::Camera>();
    Begin();
    EXPECT_NEAR(camera.View().Width, Bounds().Width + 1, 1e-3);
    EXPECT_THAT(Camera.Position(), IsNear(Bounds().Center().x, Bounds().Center().y + 0.8f));

    auto& framing = *Camera.Find<VillageCameraFraming>();
    const float lent = camera.OrthographicSize();
    framing.SetEnabled(false);
    Definition.HouseCount = 14;
    Host().SetScreenSize({600, 800});
    Begin();
    EXPECT_EQ(camera.OrthographicSize(), lent);
    framing.SetEnabled(true);
    EXPECT_NEAR(camera.View().Height * 0.84f, Bounds().Height + 2.6f, 1e-3);
}

TEST_F(NightVillage, GroundAndWaterFillTheTallestPhone) {
    Host().SetScreenSize({540, 1200});
    for (const VillageDefinition& village : GameVillages().Villages()) {
        BeginPainted(village.FrenchName);
        const auto area = [](const Engine::SpriteRenderer& tiles) {
            return Engine::Rect::Around(tiles.Object().Position(), tiles.Size());
        };
        const Engine::Rect view = Camera.Find<Engine::Camera>()->View();
        const Engine::Rect ground = area(Drawing("Sol"));
        const Engine::Rect lowest = Objects("Surface").empty() ? ground : area(Drawing("Surface"));
        EXPECT_TRUE(ground.Contains(view.Max()) && lowest.Contains(view.Min())) << village.FrenchName;
    }
}

TEST_F(NightVillage, NoHouseLampOrTreeStandsOnATrackOver500Seeds) {
    const Tests::LogWatch gaveUp("[VillageLayoutBuilder]");
    std::vector<std::string> tracked;
    for (const VillageDefinition& village : GameVillages().Villages()) {
        const std::vector<Track> tracks = Rig.Village.TracksOf(village);
        if (tracks.empty())
            continue;
        tracked.push_back(village.FrenchName);
        for (int seed = -250; seed < 250; ++seed) {
            const VillageLayout layout = VillageLayoutBuilder::Build(village, seed, tracks);
            ASSERT_EQ(std::ssize(layout.HousePositions()), village.HouseCount) << village.FrenchName;
            for (std::size_t i = 0; i < layout.HousePositions().size(); ++i)
                ASSERT_FALSE(layout.CrossesTrack(layout.HouseRect(i))) << village.FrenchName << ", seed " << seed;
            ASSERT_EQ(gaveUp.Count(), 0u) << village.FrenchName << ", seed " << seed;
            ASSERT_FALSE(layout.IsBlocked(layout.Plaza(), VillageLayoutBuilder::GuardianRadius));
            ASSERT_GT(layout.Bounds().Height, layout.Bounds().Width) << village.FrenchName << ", seed " << seed;
        }

        // The night as it is drawn: the band that the vehicle runs along, and what stands around it.
        Definition = village;
        Rig.Village.SetArt(&GameArt());
        Begin();
        const Engine::SpriteRenderer& band = Drawing("Bande");
        const Engine::Rect rails =
            Engine::Rect::Around(band.Object().Position(), band.Object().LocalScale() * band.Sprite()->Size());
        for (const auto* house : Rig.Village.Houses()) {
            EXPECT_FALSE(rails.Overlaps(
                Engine::Rect::Around(house->Object().Position(), Vec2(Rig.Village.Layout().HouseSize()))))
                << village.FrenchName;
            EXPECT_FALSE(rails.Contains(house->Lamp().Object().Position())) << village.FrenchName;
        }
        std::vector<Engine::Object*> plants = Objects("Décor");
        std::ranges::copy(Objects("Lisière"), std::back_inserter(plants));
        ASSERT_THAT(plants, SizeIs(testing::Gt(20u)));
        for (const Engine::Object* plant : plants)
            EXPECT_FALSE(rails.Overlaps(
                Covered(*plant->Find<Engine::SpriteRenderer>()->Sprite(), plant->Position(), plant->LocalScale().x)))
                << village.FrenchName << ", " << plant->Name();
    }
    EXPECT_THAT(tracked, ElementsAre("Bohicon", "Parakou", "Nikki"));
}

}
