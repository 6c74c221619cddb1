/*
 * Builds pieces of the interface on a staged panel, works them the way a player would and reads
 * back texts, looks and bounds. The dialog tests share a fixture whose MessageScreen is already
 * placed on the stage's root. Tests of loose elements create a stage of their own, and those that
 * look at a bare fabric band or at formatted text need none. After a change, time has to be run on
 * the stage before a fade or a callback that waits for it can be seen.
 */
#include "Scripts/UI/MessageScreen.h"
#include "Scripts/UI/ProgressBand.h"
#include "Scripts/UI/Texts.h"
#include "Tests/Support/InterfaceStage.h"

#include <gmock/gmock.h>

namespace Kovalune::UI {

namespace {

using testing::ElementsAre;

// The order of the fields matters: the stage is constructed before the dialog that is placed on
// it, and destroyed after it.
struct DialogTest : testing::Test {
    DialogTest() { Dialog.Place(Stage.Root()); }

    Tests::InterfaceStage Stage;
    MessageScreen Dialog;
};

TEST_F(DialogTest, AnActionMayPresentTheNextDialog) {
    Dialog.Present("Pause", "Kutɔnu", {"une", "deux"},
                   {{"Reprendre", {}, true}, {"Quitter", [&] {
                                                  // This runs inside the click of a button that
                                                  // belongs to the first presentation, so the second
                                                  // one replaces its own caller while the callback is
                                                  // still at work.
                                                  Dialog.Present("Sûr ?", "", {}, {{"Oui", {}}});
                                              }}});
    Dialog.ShowProgress(0.5f, "50 %");
    EXPECT_THAT(Stage.Inspect().Texts(), ElementsAre("Pause", "Kutɔnu", "une", "deux", "50 %", "Reprendre", "Quitter"));
    const Button& primary = *Stage.Inspect().FindButton("Reprendre");
    const Button& secondary = *Stage.Inspect().FindButton("Quitter");
    // The third value of an action marks it as primary and gives it the red cloth. Without it the
    // button has a wholly transparent background.
    EXPECT_EQ(primary.GetLook().Background, Palette::ClothRed);
    EXPECT_EQ(secondary.GetLook().Background.A, 0);
    EXPECT_NEAR(secondary.Bounds().Y - primary.Bounds().YMax(), 18, 0.01);

    // An empty action is allowed. Tapping it leaves the dialog as it is, which is why "Quitter"
    // can still be tapped next.
    Stage.Tap("Reprendre");
    Stage.Tap("Quitter");
    EXPECT_THAT(Stage.Inspect().Texts(), ElementsAre("Sûr ?", "Oui"));
    // The progress shown for the first presentation must not leak into the second, which never
    // asked for any.
    EXPECT_THAT(Stage.Inspect().All<ProgressBand>(), ElementsAre());
    // One for the outer call and one for the call made from the click. The taps themselves do not
    // count.
    EXPECT_EQ(Dialog.Presentation(), 2);
}

TEST_F(DialogTest, ALongTextScrollsAndLeavesTheButtonsWithinReach) {
    // A hundred lines make the text outgrow the screen, so the button would be pushed out of reach
    // if the text did not scroll apart from it.
    Dialog.Present("Nouvelle version", "", std::vector<std::string>(100, "une nouveauté"), {{"Plus tard", {}}});
    Stage.Frames();
    EXPECT_TRUE(Stage.Inspect().ReachButton("Plus tard"));
    EXPECT_THAT(Stage.Inspect().CutTexts(), ElementsAre());
}

TEST_F(DialogTest, LiesOnTheVeilBetweenTwoBandsWithinThePagePadding) {
    Dialog.Present("Pause", "Kutɔnu, nuit 1", {"une", "deux"}, {{"Reprendre", {}, true}});
    Stage.Frames();
    const Element& root = Dialog.Root();
    EXPECT_EQ(root.GetLook().Background, Palette::Night.WithAlpha(0.82f));
    const auto& parts = root.Children();
    // The bands are the first and the last child of the root, 48 in from either side: on a root
    // 400 wide they would run from 48 to 352.
    for (const Element* band : {parts.front().get(), parts.back().get()}) {
        EXPECT_EQ(band->Children().size(), 18u);
        EXPECT_EQ(band->Bounds().X, 48);
        EXPECT_EQ(band->Bounds().XMax(), root.Bounds().Width - 48);
    }
    // Nothing but the buttons and the stripes is dyed: the veil alone lies under the words.
    for (const Element* element : Stage.Inspect().All<Element>()) {
        // A stripe is known by its parent. The bands themselves are not exempt, so they have to
        // stay transparent behind their stripes.
        const bool isStripe = element->Parent() == parts.front().get() || element->Parent() == parts.back().get();
        if (element != &root && !isStripe && !dynamic_cast<const Button*>(element)) {
            EXPECT_EQ(element->GetLook().Background.A, 0);
        }
    }

    const auto texts = Stage.Inspect().All<Label>();
    const auto line = [&](std::string_view text) {
        // Labels are matched on their whole text, so the words asked for below must be exactly
        // those presented above.
        return (*std::find_if(texts.begin(), texts.end(), [&](const Label* label) { return label->Text() == text; }))
            ->PanelBounds();
    };
    EXPECT_NEAR(line("deux").Y - line("une").YMax(), 10, 0.01);
    EXPECT_NEAR(line("une").Y - line("Kutɔnu, nuit 1").YMax(), 40, 0.01);
    // The same 10 and 40 as measured above, and the 18 that parts two buttons: 68 in all.
    EXPECT_NEAR(Stage.Inspect().FindButton("Reprendre")->PanelBounds().Y - line("deux").YMax(), 10 + 40 + 18, 0.01);
}

TEST_F(DialogTest, EachShowFadesInAtTheFrontAndSettlingOutlivesHiding) {
    for (int show = 0; show < 2; ++show) {
        // A new layer lands in front on every pass, so Show has to bring the dialog forward again.
        // The second pass starts with the dialog still visible, and its fade must begin anew all
        // the same.
        Stage.Root().Add(UiKit::Layer("HUD"));
        Dialog.Show();
        EXPECT_EQ(Stage.Root().Children().back().get(), &Dialog.Root());
        Stage.Frames();
        EXPECT_LT(Dialog.Root().CurrentOpacity(), 0.2f);
        Stage.Seconds(GameScreen::FadeSeconds);
        EXPECT_EQ(Dialog.Root().CurrentOpacity(), 1);
    }
    EXPECT_TRUE(Stage.Panel().TakesTouchAt({5, 5}));

    std::vector<bool> seen;
    // Asked for while the dialog is visible, then overtaken by Hide. The callback must still come,
    // once, and find the dialog hidden; had it run at once, it would have recorded true.
    Dialog.OnceSettled([&] { seen.push_back(Dialog.IsVisible()); });
    Dialog.Hide();
    // Touches pass through as soon as Hide returns, without waiting for a frame.
    EXPECT_FALSE(Stage.Panel().TakesTouchAt({5, 5}));
    Stage.Seconds(1);
    EXPECT_THAT(seen, ElementsAre(false));
}

TEST(ProgressBandTest, UncoversAWeaveThatKeepsItsWidth) {
    Tests::InterfaceStage stage;
    ProgressBand& band = stage.Root().Add<ProgressBand>(28.0f).Width(404);
    const Element& fill = *band.Children()[0];
    // The fill has 400 to cover inside the 404 of the band. Half gives 200, 1.4 is held at 400 and
    // -0.2 at 0. NAN needs its own care, because it compares false with both limits and slips
    // through a plain clamp. The weave inside stays 404 wide throughout, so it is uncovered and
    // not stretched.
    for (const auto& [value, width] : {std::pair{0.5f, 200}, {1.4f, 400}, {-0.2f, 0}, {NAN, 0}}) {
        band.SetValue(value);
        stage.Frames();
        EXPECT_EQ(fill.Bounds().Width, width);
        EXPECT_EQ(fill.Children()[0]->Bounds().Width, 404);
    }
}

TEST(UiKitTest, TheSeedTurnsTheWeave) {
    const auto stripes = [](int seed, std::size_t first, std::size_t count) {
        const auto band = UiKit::FabricBand(seed, 12);
        EXPECT_EQ(band->Children().size(), 18u);
        std::vector<Engine::Color> colors;
        for (const auto& stripe : band->Children().subspan(first, count))
            colors.push_back(stripe->GetLook().Background);
        return colors;
    };
    // The pattern has seven colours, so the eighth stripe is the first one again.
    EXPECT_THAT(stripes(0, 0, 8),
                ElementsAre(Palette::ClothRed, Palette::ClothYellow, Palette::Night, Palette::Trance,
                            Palette::ClothYellow, Palette::ClothRed, Palette::Straw, Palette::ClothRed));
    // The seed is the place in the pattern where the band starts: from 5 come places 5 and 6, then
    // 0 and 1.
    EXPECT_THAT(stripes(5, 0, 4),
                ElementsAre(Palette::ClothRed, Palette::Straw, Palette::ClothRed, Palette::ClothYellow));
    // Stripe 14 of seed 2 stands at place 16, which is 2 after two full turns of seven.
    EXPECT_THAT(stripes(2, 14, 4),
                ElementsAre(Palette::Night, Palette::Trance, Palette::ClothYellow, Palette::ClothRed));
}

TEST(UiKitTest, ADisabledButtonFadesWholeAndDoesNotReact) {
    Tests::InterfaceStage stage;
    int clicks = 0;
    Button& button = stage.Root().Add(UiKit::Small(
        "Débloquer (300)", [&] { ++clicks; }, true));
    // A copy, taken before the change. A reference would compare the button with itself further
    // down.
    const Look enabled = button.GetLook();
    UiKit::SetEnabled(button, false);
    // Disabling twice must not fade twice, which would give 0.16 in place of 0.4, and enabling
    // once must undo both.
    UiKit::SetEnabled(button, false);
    stage.Tap(button);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(button.CurrentOpacity(), 0.4f);
    // The fade lies in the opacity alone; the colours of the look are left as they were.
    EXPECT_EQ(button.GetLook().Background, enabled.Background);
    EXPECT_EQ(button.GetLook().BorderColor, enabled.BorderColor);
    UiKit::SetEnabled(button, true);
    stage.Tap(button);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button.CurrentOpacity(), 1);
}

TEST(UiKitTest, OnlyTheButtonHandsOverATypedCode) {
    Tests::InterfaceStage stage;
    std::vector<std::string> handed;
    TextField& field =
        UiKit::AddCodeEntry(stage.Root(), 10, 8, "Suivre", [&](std::string_view code) { handed.emplace_back(code); });
    stage.Tap(field);
    stage.Host().Controls().Type("ABC-123");
    // Enter ends the typing but hands nothing over, so a half-typed code is not sent by a stray
    // key.
    stage.Host().Controls().PressKey(Engine::Key::Enter);
    stage.Frames();
    EXPECT_THAT(handed, ElementsAre());
    stage.Tap("Suivre");
    EXPECT_THAT(handed, ElementsAre("ABC-123"));
}

TEST(UiKitTest, TwoGamesDoNotShareTheirTapSound) {
    std::array<Tests::InterfaceStage, 2> stages;
    std::array taps{0, 0};
    for (const std::size_t i : {0, 1}) {
        // Both stages get a button with the same caption and no action. A tap must still be
        // announced, and on its own panel alone: anything shared between the two would count on
        // both.
        stages[i].Panel().OnTap.Subscribe(stages[i].Root(), [&taps, i] { ++taps[i]; });
        stages[i].Root().Add(UiKit::Primary("Veiller", {}));
    }
    stages[0].Tap("Veiller");
    EXPECT_THAT(taps, ElementsAre(1, 0));
}

TEST(TextsTest, CountsInFrench) {
    // A weekly score packs nights and cauris into one number, 10000 to the night: 29999 is 2
    // nights and 9999 cauris. French keeps the singular below 2, so zero and -5 take it as well.
    EXPECT_EQ(Texts::WeeklyScore(0), "0 nuit, 0 cauri");
    EXPECT_EQ(Texts::WeeklyScore(10001), "1 nuit, 1 cauri");
    EXPECT_EQ(Texts::WeeklyScore(29999), "2 nuits, 9999 cauris");
    EXPECT_EQ(Texts::WeeklyScore(-5), "0 nuit, -5 cauri");
    // With no bo attached the second half is dropped altogether, and the plural starts at 2.
    EXPECT_EQ(Texts::SeasonPoint(3, 0), "nuit 3");
    EXPECT_EQ(Texts::SeasonPoint(3, 1), "nuit 3, 1 bo attaché");
    EXPECT_EQ(Texts::SeasonPoint(4, 2), "nuit 4, 2 bo attachés");
}

}

}
