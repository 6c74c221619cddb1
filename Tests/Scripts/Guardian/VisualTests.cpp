/*
 * Checks how the guardian's visual follows the drum, the spin and the fall, by reading the sprite,
 * colour, width and enabled flag of its named child parts. The fixture hangs one visual on the
 * stage's controller object, binds it to the controller and drum, and records its two fall events
 * as strings in the order they arrive. Each test then moves time on with frames or seconds and
 * looks at the parts again, so what a test sees depends on the time it has already let pass.
 */
#include "Scripts/Core/ProceduralSprites.h"
#include "Scripts/Guardian/GuardianVisual.h"
#include "Tests/Scripts/Guardian/GuardianStage.h"

namespace Kovalune::Guardian {
namespace {

using namespace Core;
using namespace testing;
using Engine::Sprite;

class VisualTest : public GuardianStage {
protected:
    VisualTest() {
        Visual.Bind(Controller, Drum);
        Visual.SetGuardian(SpinFrames, Pile, Palette::ClothRed, 0.5f, 1);
        Visual.SetCap(Cap);
        Visual.OnStrawFell.Subscribe(Visual, [this] { Events.emplace_back("straw"); });
        Visual.OnStatuetteLanded.Subscribe(Visual, [this] { Events.emplace_back("statuette"); });
    }

    // Takes the first direct child with that name, which must carry a SpriteRenderer because the
    // result of Find is dereferenced unchecked. An unknown name throws, so a renamed part ends the
    // test with an error instead of a bad reference.
    Engine::SpriteRenderer& Part(std::string_view name) {
        for (Engine::Object* child : Visual.Object().Children())
            if (child->Name() == name)
                return *child->Find<Engine::SpriteRenderer>();
        throw std::out_of_range("no such part");
    }

    float Width(std::string_view name) { return Part(name).Object().LocalScale().x; }

    const std::array<const Sprite*, 2> SpinFrames{ProceduralSprites::Disc(), ProceduralSprites::Square()};
    const Sprite* const Pile = ProceduralSprites::SoftGlow();
    const Sprite* const Cap = ProceduralSprites::Cowrie();
    GuardianVisual& Visual = Controller.Object().Add<GuardianVisual>();
    std::vector<std::string> Events;
};

TEST_F(VisualTest, ShowsTheSpinState) {
    Frames(2);
    EXPECT_EQ(Part("Aura").Sprite(), ProceduralSprites::Ring(0.06f));
    EXPECT_EQ(Part("Aura").Color(), Palette::ClothRed.WithAlpha(0.25f));
    StartDrum();
    Seconds(1.1);
    EXPECT_FALSE(Part("Aura").IsEnabled());
    EXPECT_LT(Part("Tablier").Color().R, 0.7f);

    FlickRight();
    // The two spin frames are different sprites, so a change of pointer within the 0.05 limit
    // proves the animation has moved on.
    const Sprite* frame = Part("Paille").Sprite();
    EXPECT_TRUE(Until([&] { return Part("Paille").Sprite() != frame; }, 0.05));
    EXPECT_TRUE(Part("Aura").IsEnabled());
    EXPECT_EQ(Part("Aura").Color(), Palette::Trance.WithAlpha(0.85f));
    EXPECT_EQ(Width("Aura"), 6);
    EXPECT_EQ(Part("Paille").Color(), Engine::Color::White());
}

TEST_F(VisualTest, TheRingClosesInOnEachSubBeatAndTheStrawSquatsOnTheBeat) {
    StartDrum();
    Drum.SetSubdivision(2);
    Seconds(0.68);
    EXPECT_GT(Width("Cercle du tambour"), 4);
    Seconds(0.4);
    EXPECT_LT(Width("Cercle du tambour"), 1.5);

    // Sampled near the closing of the ring, so that the width 0.05 seconds later can be compared
    // with it; the straw must have widened by more than 5%.
    const float straw = Width("Paille");
    Seconds(0.05);
    EXPECT_EQ(Part("Cercle du tambour").Color().WithAlpha(1), Palette::Trance);
    EXPECT_GT(Width("Paille"), straw * 1.05f);
}

TEST_F(VisualTest, TheRingIsOnlyShownWhenThereIsABeatToHit) {
    const auto isShown = [&] {
        Frames();
        return Part("Cercle du tambour").IsEnabled();
    };
    EXPECT_FALSE(isShown());
    StartDrum(DrumMode::Ambient);
    EXPECT_FALSE(isShown());
    StartDrum(DrumMode::Heartbeat);
    EXPECT_TRUE(isShown());
    Visual.SetShowBeatRing(false);
    EXPECT_FALSE(isShown());
}

TEST_F(VisualTest, FallsOnceIntoAHeapAndAStatuetteAndStandsAgain) {
    Visual.SetProps(ProceduralSprites::Statuette(Palette::Wall), nullptr);
    // Empty frames and a null pile leave the earlier ones in place: Pile is still shown after the
    // fall and a sprite of SpinFrames after Restore.
    Visual.SetGuardian({}, nullptr, Palette::Lamp, 0, 1); // keeps its straw
    Visual.PlayFall();
    Seconds(0.5);
    // A second call half a second into the fall must not restart it or repeat the "straw" event.
    Visual.PlayFall();
    Seconds(0.6);
    EXPECT_THAT(Events, ElementsAre("straw"));
    EXPECT_EQ(Part("Paille").Sprite(), Pile);
    // Setting a cap in mid-fall must not bring the hidden cloth back.
    Visual.SetCap(Cap);
    EXPECT_FALSE(Part("Tablier").IsEnabled());

    // 0.5 + 0.6 = 1.1 seconds have already gone, so this lands on FallSeconds counted from the
    // first PlayFall.
    Seconds(GuardianVisual::FallSeconds - 1.1);
    EXPECT_THAT(Events, ElementsAre("straw", "statuette"));
    EXPECT_TRUE(Part("Statuette").IsEnabled());

    Visual.Restore();
    EXPECT_THAT(SpinFrames, Contains(Part("Paille").Sprite()));
    EXPECT_TRUE(Part("Tablier").IsEnabled());
    EXPECT_FALSE(Part("Statuette").IsEnabled());
}

TEST_F(VisualTest, RestoringDuringThePopSilencesTheRestOfTheFall) {
    Visual.SetProps(ProceduralSprites::Statuette(Palette::Wall), nullptr);
    Visual.PlayFall();
    // The statuette is visible before it has landed, and Restore in that gap must cancel the
    // landing event still to come.
    ASSERT_TRUE(Until([&] { return Part("Statuette").IsEnabled(); }));
    Visual.Restore();
    Seconds(1);
    EXPECT_THAT(Events, ElementsAre("straw"));

    // Without a statuette sprite the landing event is still raised, but the part stays hidden.
    Visual.SetProps(nullptr, nullptr);
    Visual.PlayFall();
    Seconds(1.6);
    EXPECT_THAT(Events, ElementsAre("straw", "straw", "statuette"));
    EXPECT_FALSE(Part("Statuette").IsEnabled());
}

}
}
