#include "Engine/Graphics/RenderSettings.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/UI/Drawing/DrawList.h"
#include "Engine/UI/Drawing/PanelPass.h"
#include "Engine/UI/Painter.h"
#include "Tests/Support/InterfaceStage.h"

#include <gmock/gmock.h>

namespace Engine::UI {

namespace {

struct InterfaceDrawingTest : testing::Test {
    Tests::InterfaceStage Stage;
    Element& Root = Stage.Root();

    /// How much is painted, in square panel units: overlaps, gaps and a wrong soft edge all show in it.
    float Ink() {
        const DrawList& list = Stage.Panel().BuildDrawList();
        float ink = 0;
        for (std::size_t i = 0; i < list.Indices.size(); i += 3) {
            const auto& a = list.Vertices[list.Indices[i]];
            const auto& b = list.Vertices[list.Indices[i + 1]];
            const auto& c = list.Vertices[list.Indices[i + 2]];
            const Vec2 u = b.Position - a.Position;
            const Vec2 v = c.Position - a.Position;
            ink += std::abs(u.x * v.y - u.y * v.x) / 2 * (a.Paint.A + b.Paint.A + c.Paint.A) / 3;
        }
        Root.Clear();
        constexpr float UnitsPerPixel = 2;
        return ink * UnitsPerPixel * UnitsPerPixel;
    }

    Element& AddSquare() { return Root.Add().Absolute().Left(100).Top(100).Size(200, 200); }
};

TEST_F(InterfaceDrawingTest, ShapesCoverTheirAreaOnce) {
    constexpr float Disc = Pi * 100 * 100;
    AddSquare().Background(Color::White()).Opacity(0.5f).Rotate(30);
    EXPECT_NEAR(Ink(), 20000, 20);
    AddSquare().Background(Color::White()).Pill();
    EXPECT_NEAR(Ink(), Disc, 120);
    AddSquare().Border(10, Color::White()).Pill();
    EXPECT_NEAR(Ink(), Disc - Pi * 90 * 90, 40);

    Element& porthole = AddSquare().Pill().Clip().Row();
    for (int i = 0; i < 7; ++i)
        porthole.Add().Grow().MarginY(-50).Background(Color::White());
    EXPECT_NEAR(Ink(), Disc, 120);

    AddSquare().Pill().Clip().Add().Width(100).Grow().Clip().Add().Size(500, 500).Background(Color::White());
    EXPECT_NEAR(Ink(), Disc / 2, 60);
}

TEST_F(InterfaceDrawingTest, ThePainterStrokesAndFills) {
    for (const auto& [cap, area] : {std::pair{LineCap::Butt, 4000.0f}, {LineCap::Round, 4000 + Pi * 20 * 20}}) {
        AddSquare().PaintWith([lineCap = cap](Painter& painter) {
            painter.SetLineWidth(40);
            painter.SetLineCap(lineCap);
            painter.MoveTo({0, 0});
            painter.LineTo({60, 80});
            painter.Stroke();
        });
        EXPECT_NEAR(Ink(), area, 30);
    }

    AddSquare().PaintWith([](Painter& painter) {
        for (const Vec2& corner : {Vec2(0, 0), Vec2(800, 800), Vec2(800, 0), Vec2(0, 800)})
            painter.LineTo(corner);
        painter.Fill();
    });
    EXPECT_NEAR(Ink(), 320000, 9000) << "a bow tie: two triangles, and their soft edges";
}

TEST_F(InterfaceDrawingTest, OnlyWhatIsInSightIsDrawnInOneBatch) {
    ScrollView& list = Root.Add<ScrollView>().Height(500);
    auto addRows = [&](int count) {
        for (int i = 0; i < count; ++i)
            list.Content().Add<Button>("Veiller").Size(300, 100).Pill().Background(Color::Black());
        return Stage.Panel().BuildDrawList().Indices.size();
    };
    const std::size_t few = addRows(6);
    EXPECT_EQ(addRows(200), few);
    EXPECT_EQ(Stage.Panel().BuildDrawList().Batches.size(), 1u);
}

TEST_F(InterfaceDrawingTest, TheScreenShowsVeilsPicturesAndTextEvenAfterTheGlyphAtlasFilled) {
    Image pixels(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            pixels.At(x, y) = y < 4 ? Pixel{255, 0, 0, 255} : Pixel{0, 255, 0, 255};
    const Sprite redUnderGreen("flag", std::move(pixels), {0.5f, 0.5f}, 8);

    Root.Add().FillParent().Background({0, 0, 1, 1});
    Root.Add().FillParent().Top(1000).Background(Color::White().WithAlpha(0.5f));
    Root.Add().Size(400, 200).Picture(&redUnderGreen);
    Label& text = Root.Add<Label>("ABCDEFGHJKLMNOPQRSTUVWXYZ").Bold();
    for (float size = 200; size < 260; size += 10) {
        text.FontSize(size);
        Stage.Panel().BuildDrawList();
    }
    text.SetText("I").FontSize(400).Centered().Height(400);

    const Image screen = Stage.Host().Screenshot(Stage.Scene());
    auto at = [&](Vec2 panelPoint) {
        const Vec2 point = Stage.Panel().ToScreen(panelPoint);
        const Pixel pixel = screen.At(ToInt(point.x), ToInt(point.y));
        return std::array<int, 3>{pixel.R, pixel.G, pixel.B};
    };
    using testing::ElementsAre;
    EXPECT_THAT(at({200, 40}), ElementsAre(0, 255, 0));
    EXPECT_THAT(at({200, 160}), ElementsAre(255, 0, 0));
    EXPECT_THAT(at({50, 100}), ElementsAre(0, 0, 255)) << "the picture keeps its proportions";
    EXPECT_THAT(at({540, 400}), ElementsAre(255, 255, 255));
    EXPECT_NEAR(at({540, 2000})[0], 188, 1) << "half of white, in linear light";
}

TEST_F(InterfaceDrawingTest, ANewPassDrawsTheTextThatTheOldOneHadLearnt) {
    Root.Add().FillParent().Background({0, 0, 1, 1});
    Root.Add<Label>("I").FontSize(400).Centered().Height(400);
    const auto isLit = [&] {
        const Image screen = Stage.Host().Screenshot(Stage.Scene());
        const Vec2 point = Stage.Panel().ToScreen({540, 200});
        return screen.At(ToInt(point.x), ToInt(point.y)).R > 200;
    };
    ASSERT_TRUE(isLit());
    Stage.Scene().System<RenderSettings>().Overlay = PanelPass::FeatureFor(Stage.Panel());
    EXPECT_TRUE(isLit()) << "its glyphs were only in the old pass's texture";
}

TEST_F(InterfaceDrawingTest, LettersTakeTheirFaceOutlineAndShadowAndPicturesTheirTint) {
    Root.Add().FillParent().Background({0, 0, 1, 1});
    const auto addLetter = [&](float left) -> Label& {
        return Root.Add<Label>("l").Absolute().Left(left).Top(100).Size(270, 500).FontSize(400).Centered();
    };
    Label& upright = addLetter(0);
    Label& leaning = addLetter(270).Italic();
    Label& ringed = addLetter(540).TextColor(Color::Clear()).Outline(12, Color::White());
    Label& cast = addLetter(810).TextColor(Color::Clear()).Shadow({0, 300}, 0, Color::White());
    const Sprite blank("blank", Image(2, 2, Pixel{255, 255, 255, 255}), {0.5f, 0.5f}, 2);
    Root.Add().Absolute().Left(100).Top(1500).Size(200, 200).Picture(&blank).Tint({1, 0, 0, 1});

    const Image screen = Stage.Host().Screenshot(Stage.Scene());
    const auto isLit = [&](Vec2 panelPoint) {
        const Vec2 point = Stage.Panel().ToScreen(panelPoint);
        return screen.At(ToInt(point.x), ToInt(point.y)).R > 128;
    };
    // Where the letter's stroke stands at a height, in panel units from the left of its box, and how wide it is.
    const auto strokeAt = [&](const Label& letter, float y) {
        const Rect box = letter.PanelBounds();
        float inked = 0, width = 0;
        for (float x = box.X; x < box.XMax(); x += 1) {
            if (isLit({x, y})) {
                inked += x - box.X;
                width += 1;
            }
        }
        return std::pair(width > 0 ? inked / width : -1, width);
    };
    const auto slant = [&](const Label& letter) { return strokeAt(letter, 250).first - strokeAt(letter, 450).first; };
    EXPECT_NEAR(slant(upright), 0, 2);
    EXPECT_GT(slant(leaning), 20);

    EXPECT_NEAR(strokeAt(ringed, 350).second, strokeAt(upright, 350).second + 2 * 12, 4);
    EXPECT_EQ(strokeAt(cast, 350).second, 0);
    EXPECT_EQ(strokeAt(cast, 650), strokeAt(upright, 350)) << "the shadow falls lower, and as sharp";

    const Vec2 tinted = Stage.Panel().ToScreen({200, 1600});
    const Pixel red = screen.At(ToInt(tinted.x), ToInt(tinted.y));
    EXPECT_EQ(std::tie(red.R, red.G, red.B), std::tuple(255, 0, 0));
}

}

}
