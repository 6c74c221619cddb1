#include "Engine/UI/ScrollView.h"
#include "Tests/Support/InterfaceStage.h"

#include <gmock/gmock.h>

namespace Engine::UI {

namespace {

using testing::ElementsAre;

struct LayoutTest : testing::Test {
    Tests::InterfaceStage Stage;
    Element& Root = Stage.Root();

    /// X, y, width and height on the panel, to the nearest unit.
    std::array<int, 4> Place(const Element& element) {
        Stage.Panel().LayOut();
        const Rect box = element.PanelBounds();
        return {RoundToInt(box.X), RoundToInt(box.Y), RoundToInt(box.Width), RoundToInt(box.Height)};
    }

    float WidthOf(std::string_view text) {
        return static_cast<float>(Place(Root.Add<Label>(text).AlignSelf(Align::Start))[2]);
    }
};

TEST_F(LayoutTest, AColumnStretchesItsChildrenInsideBorderAndPadding) {
    Element& column = Root.Add().Width(400).Padding(10).Border(5, Color::White());
    Element& stretched = column.Add().Height(50).MarginX(20);
    Element& hidden = column.Add().Height(70).Displayed(false);
    Element& overlapping = column.Add().Height(30).MinWidth(100).AlignSelf(Align::End).MarginTop(-10);

    EXPECT_THAT(Place(stretched), ElementsAre(35, 15, 330, 50));
    EXPECT_THAT(Place(overlapping), ElementsAre(285, 55, 100, 30));
    EXPECT_THAT(Place(column), ElementsAre(0, 0, 400, 100));

    hidden.Displayed(true);
    EXPECT_THAT(Place(overlapping), ElementsAre(285, 125, 100, 30));
    EXPECT_THAT(Place(column), ElementsAre(0, 0, 400, 170));
}

TEST_F(LayoutTest, ARowSharesItsRoom) {
    Element& pair = Root.Add().Row().Width(600);
    Label& wordy = pair.Add<Label>("Un texte qui ne tient pas sur une ligne").FontSize(30).Grow().Basis(0);
    Element& beside = pair.Add().Grow(2).Basis(0);
    EXPECT_EQ(Place(wordy)[2], 200);
    EXPECT_THAT(Place(beside), ElementsAre(200, 0, 400, Place(wordy)[3]));
    EXPECT_EQ(wordy.Lines().size(), 3u);

    Element& crowded = Root.Add().Row().Width(300);
    crowded.Add<Label>("a").Width(100);
    Element& stubborn = crowded.Add().Width(200).MinWidth(150);
    Element& yielding = crowded.Add().Width(200);
    EXPECT_EQ(Place(stubborn)[2], 150);
    EXPECT_EQ(Place(yielding)[2], 50);
}

TEST_F(LayoutTest, ChildrenAreJustifiedAndAligned) {
    Element& row = Root.Add().Row().Size(500, 100).AlignItems(Align::Center);
    row.Add().Size(100, 20);
    Element& second = row.Add().Size(100, 40);
    for (const auto& [justify, x] :
         {std::pair{Justify::Start, 100}, {Justify::Center, 250}, {Justify::End, 400}, {Justify::SpaceBetween, 400}}) {
        row.JustifyContent(justify);
        EXPECT_THAT(Place(second), ElementsAre(x, 30, 100, 40));
    }
}

TEST_F(LayoutTest, AWrappingRowRunsOnAndGrowsTaller) {
    Element& row = Root.Add().Row().Wrap().Width(240).JustifyContent(Justify::Center);
    for (int i = 0; i < 4; ++i)
        row.Add().Size(70, 64).MarginRight(10).MarginBottom(12);
    EXPECT_THAT(Place(*row.Children()[2]), ElementsAre(160, 0, 70, 64));
    EXPECT_THAT(Place(*row.Children()[3]), ElementsAre(80, 76, 70, 64));
    EXPECT_EQ(Place(row)[3], 152);
}

TEST_F(LayoutTest, AbsoluteElementsFollowTheScreen) {
    Element& layer = Root.Add().FillParent().Padding(50);
    Element& stage = layer.Add().Absolute().Size(200, 100).Left(Percent(50)).Top(Percent(50));
    stage.MarginLeft(-100).MarginTop(-50);
    Element& footer = layer.Add().Absolute().Left(32).Right(32).Bottom(40);
    footer.Add().Height(60);
    EXPECT_THAT(Place(stage), ElementsAre(440, 1120, 200, 100));

    Stage.Host().SetScreenSize({270, 480});
    EXPECT_THAT(Place(stage), ElementsAre(440, 910, 200, 100));
    EXPECT_THAT(Place(footer), ElementsAre(32, 1820, 1016, 60));
}

TEST_F(LayoutTest, ALongListTakesTheRoomLeftAndSqueezesNothing) {
    Element& page = Root.Add().Height(1000);
    Element& header = page.Add();
    header.Add().Height(100).NoShrink();
    ScrollView& list = page.Add<ScrollView>();
    Element& card = list.Content().Add().Height(5000);

    for (const float grow : {0.0f, 1.0f}) {
        list.Grow(grow);
        EXPECT_EQ(Place(header)[3], 100);
        EXPECT_THAT(Place(list), ElementsAre(0, 100, 1080, 900));
        EXPECT_EQ(Place(card)[3], 5000);
    }
    list.SetOffset(9000);
    EXPECT_EQ(list.Offset(), 4100);
    card.Height(1000);
    EXPECT_EQ(Place(card)[1], 0) << "a list that shortens does not stay scrolled past its end";
}

TEST_F(LayoutTest, GeometryHandlersHearRealChangesAndActInTheSameFrame) {
    Element& leader = Root.Add().Size(100, 10);
    Element& follower = Root.Add().Height(10);
    int changes = 0;
    leader.OnGeometryChanged.Subscribe(follower, [&] {
        ++changes;
        follower.Width(2 * leader.Bounds().Width);
    });
    Stage.Frames();
    EXPECT_EQ(follower.Bounds().Width, 200);

    leader.Width(100).Opacity(0.5f).Translate({5, 5});
    follower.Height(20);
    Stage.Frames();
    EXPECT_EQ(changes, 1);
}

TEST_F(LayoutTest, LinesBreakTheFrenchWay) {
    struct Case {
        std::string Text, WidestLine;
        std::vector<std::string> Lines;
    };
    const std::vector<Case> cases{
        {"un deux trois", "un deux", {"un deux", "trois"}},
        {"Ta belle nuit : oui", "Ta belle nuit", {"Ta belle", "nuit : oui"}},
        {"Encore une ?", "Encore une", {"Encore", "une ?"}},
        {"Encore une !", "Encore une", {"Encore", "une !"}},
        {"Il te dit « oui »", "Il te dit « oui", {"Il te dit", "« oui »"}},
        {"Encore un\u00A0an", "Encore un", {"Encore", "un\u00A0an"}},
        {"un\n\ndeux", "un deux", {"un", "", "deux"}},
        {"éééééé", "éééé", {"éééé", "éé"}},
        {"12345", "123", {"12345"}},
        {"éééé!", "éééé", {"ééé", "é!"}},
        {"é«éé", "é«", {"é", "«é", "é"}},
        {"ab123", "ab12", {"ab", "123"}},
    };
    for (const Case& test : cases) {
        Label& label = Root.Add<Label>(test.Text).Width(WidthOf(test.WidestLine) + 2);
        Stage.Frames();
        EXPECT_EQ(label.Lines(), test.Lines);
    }
}

TEST_F(LayoutTest, TextIsKernedSpacedAndKnownToTheFonts) {
    EXPECT_LT(WidthOf("AVAVAV"), 3 * (WidthOf("A") + WidthOf("V")) - 5);

    Label& title = Root.Add<Label>("DEUX MOTS").AlignSelf(Align::Center).LetterSpacing(10);
    EXPECT_NEAR(Place(title)[2], WidthOf("DEUX MOTS") + 80, 1);
    EXPECT_EQ(title.Lines().size(), 1u);

    EXPECT_TRUE(Stage.Panel().GetFonts().HasAll("Xɔ̀gbonu, Glexwɛ,\nɖ « œ »"));
    EXPECT_FALSE(Stage.Panel().GetFonts().HasAll("nuit 夜"));
}

TEST_F(LayoutTest, TheInspectorFindsCutTexts) {
    Root.Add<Label>("entier");
    Root.Add<Label>("trop long pour sa boîte").Size(100, 40);
    Root.Add<Label>("hors de l'écran").Absolute().Left(1000).Width(400);
    Root.Add<ScrollView>().Height(100).Content().Add<Label>("plus bas").MarginTop(5000);
    EXPECT_THAT(Stage.Inspect().CutTexts(), ElementsAre("trop long pour sa boîte", "hors de l'écran"));
}

}

}
