/*
 * Plays short nights in a village and checks what its lamps, houses, water, decor and camera do. A
 * test shapes Definition or the art first and then calls Begin or BeginPainted, because the
 * village is built from them at that moment. It acts on houses, lamps or the guardian, and runs
 * Frames or Seconds before reading what changes with time. Painted villages are read through the
 * names of their objects. One test also repeats the build's random draws and expects the same
 * decor at the same places.
 */
#include "Engine/Base/Random.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Lights.h"
#include "Scripts/Core/DepthSort.h"
#include "Scripts/Core/ProceduralSprites.h"
#include "Scripts/Village/LandmarkBuilder.h"
#include "Scripts/Village/VillageCameraFraming.h"
#include "Scripts/Village/VillageLayoutBuilder.h"
#include "Tests/Scripts/Village/VillageStage.h"
#include "Tests/Support/LogWatch.h"

#include <set>

namespace Kovalune::Village {

using enum LampState;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class NightVillage : public VillageStage {
protected:
    NightVillage() {
        // Subscribed before any Begin, so nothing announced during a test is missed; the list is
        // not emptied between two Begins.
        Rig.Village.OnLampChanged.Subscribe(*this, [this](Lamp&, LampState state) { Changes.push_back(state); });
    }

    // Works on a copy, so clearing the modules leaves the catalog as it was; the copy also
    // replaces the night length set by VillageStage. The village is given the address of the art,
    // which must therefore outlive the night.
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
    // Damage stops at 0.95 even for a strength of 2, so this flicker does not put the lamp out,
    // and four calls amount to one change of state.
    lamp.Flicker(2);
    EXPECT_FLOAT_EQ(lamp.Damage(), 0.95f);
    EXPECT_THAT(Changes, ElementsAre(Flickering));

    // Three more calls bring a single Out, and the house stays open: losing the lamp is not losing
    // the house.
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
    // The second Take must do nothing, so the event counts one. The guardian then stands 1.5 away,
    // near enough to relight a lamp, yet no Lit follows Out: a taken house stays dark.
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
    // Puts the lamp out before each trial, otherwise one relit by the trial before would pass for
    // a success.
    const auto relightsFrom = [&](float distance) {
        House(0).Lamp().Extinguish();
        Rig.Guardian.Teleport(House(0).Position() + Vec2(distance, 0));
        Frames();
        return LampOf(0) == Lit;
    };
    // These two distances bracket a reach of about 1.7. Multiplied by 1.6 it becomes about 2.72,
    // so 2.7 is inside. Asleep, the guardian fails even at 1.69, with the multiplier still in
    // place.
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
    // Open means standing with the lamp out, so while the lamps burn there is none to find and the
    // answer is null.
    EXPECT_EQ(Rig.Village.NearestOpenHouse(from), nullptr);
    House(0).Lamp().Flicker(0.9f);
    EXPECT_EQ(Rig.Village.NearestLitHouse(from), &House(0));
    // A taken house is neither lit nor open, so both searches pass over it although they start
    // from its own position.
    House(0).Take();
    House(6).Lamp().Extinguish();
    EXPECT_NE(Rig.Village.NearestLitHouse(from), &House(0));
    EXPECT_EQ(Rig.Village.NearestOpenHouse(from), &House(6));
}

TEST_F(NightVillage, ListsAnActorOnceUntilTheNightEnds) {
    Begin();
    // The scarecrow's constructor has already registered it, so this is the second registration of
    // the same actor.
    Rig.Village.RegisterActor(Plant({}));
    EXPECT_THAT(Rig.Village.Actors(), SizeIs(1));
    Rig.Village.EndNight();
    EXPECT_THAT(Rig.Village.Actors(), IsEmpty());
}

TEST_F(NightVillage, KeepsTheGuardianOutOfTheWaterAndWithinTheBounds) {
    Definition.Archetype = LayoutArchetype::Waterside;
    Begin();
    // The target lies past the right edge and below the shore. The guardian must end 0.6 inside
    // both limits, not stop at the first one it meets.
    Touch({30, -10});
    Seconds(3);
    EXPECT_NEAR(Rig.Guardian.Position().x, Bounds().XMax() - 0.6f, 0.05);
    EXPECT_NEAR(Rig.Guardian.Position().y, 0.6f, 0.05);
}

TEST_F(NightVillage, EachBuildHasItsOwnWaterline) {
    BeginPainted("Grand-Popo");
    // The parameter wraps around: 1.25 gives the point a quarter of the way along the width.
    EXPECT_THAT(Rig.Village.SpawnPoint(1.25f), IsNear(Bounds().XMin() + Bounds().Width / 4, 0.6f * Bounds().YMin()));
    EXPECT_FALSE(Rig.Village.IsAfloat({0, 0.4f}));
    // Two rises of 0.5 leave the waterline at 0.5, not 1: the amount counts from the level the
    // build gave, so repeated calls do not add up.
    Rig.Village.RaiseWater(0.5f);
    Rig.Village.RaiseWater(0.5f);
    EXPECT_NEAR(Rig.Village.Waterline(), 0.5f, 1e-5);
    EXPECT_EQ(Objects("Rivage").at(0)->Position().y, 0.5f);

    BeginPainted("Cotonou");
    // Nothing is afloat here however low the point, and a rise counts from the bottom of the
    // bounds instead of from a shore.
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
        // Sprites are compared by address, which works because both paintings share one GameArt.
        // The list keeps the order in which Objects finds the pieces, so a changed order of
        // creation fails too.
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

TEST_F(NightVillage, APaintedVillageHoldsOnlyWhatItsBuildMakes) {
    const std::set<std::string, std::less<>> built{"Sol",     "Place",   "Eau",       "Rochers", "Rocher", "Mur nord",
                                                   "Mur sud", "Mur est", "Mur ouest", "Rivage",  "Lagune"};
    const auto isBuilt = [&](std::string_view name) {
        return built.contains(name) || name.starts_with("Repère ") || name.starts_with("Maison ") ||
               name.starts_with("Décor ");
    };
    for (const VillageDefinition& village : GameVillages().Villages()) {
        BeginPainted(village.FrenchName);
        for (const Engine::Object* child : Rig.Village.Object().Children())
            EXPECT_TRUE(isBuilt(child->Name())) << village.FrenchName << ": " << child->Name();

        for (const auto* house : Rig.Village.Houses()) {
            const Engine::Object& lamp = house->Lamp().Object();
            // Stops the test if the glow is missing, since the next lines read the first child.
            ASSERT_THAT(lamp.Children(), SizeIs(1)) << village.FrenchName;
            EXPECT_EQ(lamp.Children()[0]->Name(), "Lueur");
            EXPECT_EQ(lamp.Children()[0]->Find<Engine::SpriteRenderer>()->Sprite(), Core::ProceduralSprites::Disc());
            EXPECT_NE(lamp.Find<Engine::PointLight>(), nullptr);
        }
        if (village.Biome != Biome::Lagoon) {
            const Engine::SpriteRenderer& plaza = Drawing("Place");
            EXPECT_EQ(plaza.Sprite(), Core::ProceduralSprites::SoftGlow());
            EXPECT_EQ(plaza.Object().LocalScale(), Vec2(5.5f, 3.2f));
            EXPECT_EQ(plaza.Color(), Engine::Color(1, 0.92f, 0.78f, 0.22f));
            EXPECT_EQ(plaza.Order(), Core::DepthSort::Ground + 1);
        }

        // A painted landmark is its picture alone; one the art lacks is drawn by the builder, on the plaza.
        const Engine::Object& landmark = *Objects(LandmarkBuilder::ObjectName(village.Landmark)).at(0);
        if (GameArt().Landmark(village.Landmark)) {
            EXPECT_THAT(landmark.Children(), IsEmpty()) << village.FrenchName;
            EXPECT_THAT(landmark.Position(), IsNear(Plaza().x, Plaza().y + 1.1f));
        } else {
            EXPECT_THAT(landmark.Children(), SizeIs(testing::Gt(2u))) << village.FrenchName;
            EXPECT_THAT(landmark.Position(), IsNear(Plaza().x, Plaza().y));
        }
    }
}

TEST_F(NightVillage, DecorKeepsToItsElementAndOffThePlaza) {
    BeginPainted("Possotomè");
    ASSERT_THAT(Objects("Décor"), SizeIs(testing::Gt(8u)));
    for (const Engine::Object* decor : Objects("Décor")) {
        const Vec2 place = decor->Position();
        // These two kinds float and belong below y = 0, while the others stay at least 2.9 above
        // it. Floating pieces are excused from IsBlocked because the water they lie in is itself
        // an obstacle.
        const bool floats = decor->Name() == "Décor Pirogue" || decor->Name() == "Décor Hyacinth";
        EXPECT_TRUE(floats ? place.y < 0 : place.y >= 2.9f) << decor->Name();
        EXPECT_GE(glm::distance(place, Plaza()), 3);
        EXPECT_FALSE(!floats && Rig.Village.Layout().IsBlocked(place, 0.5f));
    }
}

// The assembly's draws played over again from the night's seed, in the order of the build's table, with nothing but
// the seven rules of the decor to refuse a place: any other refusal, or a draw out of turn, moves what follows it.
TEST_F(NightVillage, TheDecorFallsWhereTheSeedSaysInEveryVillageAsPlayed) {
    std::vector<std::pair<std::string, Vec2>> placed;
    // One subscription serves the whole loop, hence the clear. Places are copied as soon as the
    // build is announced, before the night can move anything.
    Rig.Village.OnBuilt.Subscribe(*this, [&](VillageRuntime&) {
        placed.clear();
        for (const Engine::Object* decor : Objects("Décor"))
            placed.emplace_back(decor->Name(), decor->Position());
    });
    for (const VillageDefinition& village : GameVillages().Villages()) {
        SCOPED_TRACE(village.FrenchName);
        Definition = village; // with its modules, as a night has them
        Rig.Village.SetArt(&GameArt());
        Begin();
        const VillageLayout& layout = Rig.Village.Layout();
        // The layout follows from the definition and the seed alone, so the replay can start a
        // fresh generator at the same seed without counting any layout draws.
        ASSERT_EQ(layout.HousePositions(), VillageLayoutBuilder::Build(village, Seed).HousePositions());

        Engine::Random random(Seed);
        for (const Engine::Object* rock : Objects("Rocher")) {
            if (rock->Name() != "Rocher")
                continue; // the ridge's collider
            // These two results are not checked, but leaving out the draws would shift every
            // number after them.
            random.Real();
            random.Real();
            const bool mirrored = random.Real() < 0.5f;
            const float scale = 0.7f + 0.35f * random.Real();
            ASSERT_EQ(rock->Find<Engine::SpriteRenderer>()->FlipX(), mirrored);
            ASSERT_EQ(rock->LocalScale().x, scale);
        }
        for (const auto* house : Rig.Village.Houses()) {
            const auto styles = static_cast<int>(village.HouseStyles.size());
            // Without listed styles there is no style draw and TinRoof is used. The picture's draw
            // comes in both cases, the last Real only when the art has a picture. A draw too many
            // or too few here would displace the decor.
            const HouseStyle style = styles == 0 ? HouseStyle::TinRoof : village.HouseStyles[random.Next(styles)];
            const Engine::Sprite* painted = GameArt().House(style, random.Next());
            ASSERT_EQ(house->Walls().Sprite(), painted ? painted : Core::ProceduralSprites::Square());
            if (painted)
                random.Real();
        }

        const Engine::Rect& b = layout.Bounds();
        const float s = layout.HouseSize();
        std::vector<Vec2> floating;
        const auto accepts = [&](DecorKind kind, Vec2 q) {
            bool inWater = village.Biome == Biome::Lagoon;
            for (const Obstacle& obstacle : layout.Obstacles()) {
                const Engine::Rect& area = obstacle.Area;
                // With the water's top at y = 0, a land piece at 2.8 is refused and one at 3 may
                // pass. The rule holds whatever the x, even beside the water.
                if (obstacle.Kind == ObstacleKind::Water && !Floats(kind) && q.y < area.YMax() + 2.9f)
                    return false;
                if (area.XMin() <= q.x && q.x < area.XMax() && area.YMin() <= q.y && q.y < area.YMax()) {
                    if (obstacle.Kind == ObstacleKind::Rock)
                        return false;
                    inWater = true;
                }
            }
            // Past this check inWater equals Floats(kind), so the spacing of 2 below concerns
            // floating pieces only, measured against those already kept.
            if (Floats(kind) != inWater || glm::distance(q, layout.Plaza()) < 3)
                return false;
            if (inWater && std::ranges::any_of(floating, [&](Vec2 other) { return glm::distance(other, q) < 2; }))
                return false;
            // The box reaches further up than down: for s = 2 it spans 1.8 to each side, 2 below
            // and 2.6 above the house's position.
            return std::ranges::none_of(layout.HousePositions(), [&](Vec2 h) {
                return h.x - 0.9f * s <= q.x && q.x < h.x + 0.9f * s && h.y - 0.5f * s - 1 <= q.y &&
                       q.y < h.y + 0.5f * s + 1.6f;
            });
        };
        std::vector<std::pair<std::string, Vec2>> expected;
        const int count = village.DecorCount;
        // Refused places use up attempts too, so a count of 10 allows 120 tries and the loop ends
        // even where room is short.
        for (int attempts = 0; std::ssize(expected) < count && attempts < 12 * count; ++attempts) {
            const DecorKind kind = village.Decor[random.Next(static_cast<int>(village.Decor.size()))];
            // u and v are drawn in separate statements because C++ leaves the evaluation order of
            // function arguments open, and x must be drawn before y.
            const float u = random.Real();
            const float v = random.Real();
            const Vec2 q(Engine::Lerp(b.XMin() - 1.5f, b.XMax() + 1.5f, u),
                         Engine::Lerp(b.YMin() - 1, b.YMax() + 1.5f, v));
            // The || spends the picture's draw only on an accepted place. If the art lacks that
            // kind, this draw is gone but the two below are not made.
            if (!accepts(kind, q) || !GameArt().DecorSprite(kind, random.Next()))
                continue;
            random.Real();
            random.Real();
            expected.emplace_back(fmt::format("Décor {}", Engine::NameOf(kind)), q);
            if (Floats(kind))
                floating.push_back(q);
        }
        EXPECT_EQ(placed, expected);
        // Two equal lists could both be short; this shows that the attempts suffice in each
        // village.
        EXPECT_THAT(placed, SizeIs(village.DecorCount));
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
    // Drawing gives the first Reflet found, which the test takes to be that of House(0).
    const float standing = Drawing("Reflet").Color().B;
    House(0).Take();
    Rig.Guardian.Teleport(Plaza() + Vec2(0.5f, 0));
    Frames();
    EXPECT_LT(Drawing("Reflet").Color().B, standing / 2);
    EXPECT_THAT(Drawing("Radeau").Object().Position(), IsNear(Plaza().x + 0.5f, Plaza().y));
}

TEST_F(NightVillage, ATemplateThatIsNoModuleIsReportedAndTheOthersStillWork) {
    const Engine::Template empty("Vide");
    // The null entry must not stop the build, the empty template is reported once, and the real
    // module still loads. The watch starts before Begin, where the report is made.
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
    // Position is in the world, not relative to the root: a part 1.1 above a root at y = -2 is at
    // -0.9.
    EXPECT_THAT(Objects("Repère Mosque").at(0)->Children().at(1)->Position(), IsNear(3, -0.9));
}

TEST_F(NightVillage, TheCameraFramesByWidthOrHeightUnlessItIsLent) {
    const Engine::Camera& camera = *Camera.Find<Engine::Camera>();
    Begin();
    EXPECT_NEAR(camera.View().Width, Bounds().Width + 1, 1e-3);
    EXPECT_THAT(Camera.Position(), IsNear(Bounds().Center().x, Bounds().Center().y + 0.8f));

    auto& framing = *Camera.Find<VillageCameraFraming>();
    const float lent = camera.OrthographicSize();
    // While disabled, the framing must leave the camera's size alone, even when a different
    // village starts on another screen.
    framing.SetEnabled(false);
    Definition.HouseCount = 14;
    Host().SetScreenSize({600, 800});
    Begin();
    EXPECT_EQ(camera.OrthographicSize(), lent);
    framing.SetEnabled(true);
    // Enabling reframes at once, without a frame being run. Height decides now: bounds 10 high
    // need a view of (10 + 2.6) / 0.84 = 15.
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
        // The view's upper right corner must lie on the ground, and its lower left one on the
        // water's surface, or on the ground where there is none.
        const Engine::Rect lowest = Objects("Surface").empty() ? ground : area(Drawing("Surface"));
        EXPECT_TRUE(ground.Contains(view.Max()) && lowest.Contains(view.Min())) << village.FrenchName;
    }
}

}
