/*
 * Checks when the splash raises its gong, title and end events, and how its picture and guardian
 * look along the way. The stage advances by set amounts of time, while handlers note each event
 * with the unscaled clock. Each splash is attached to an element and then played, in full or in
 * brief. The expected times count from the start of the stage, so Play comes before any time has
 * passed.
 */
#include "Scripts/UI/SplashView.h"
#include "Tests/Support/InterfaceStage.h"

#include <gmock/gmock.h>

namespace Kovalune::UI {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::Pair;

/// A splash with no art, and the real time at which each of its events came.
class Splash : public testing::Test, public Tests::InterfaceStage, public Engine::Owner {
protected:
    Splash() {
        Opening.OnGong.Subscribe(*this, [this] { Hear("gong"); });
        Opening.OnTitle.Subscribe(*this, [this] { Hear("title"); });
        Opening.OnFinished.Subscribe(*this, [this] { Hear("end"); });
        Opening.AttachTo(Root());
    }

    void Hear(std::string event) { Heard.emplace_back(std::move(event), Scene().Time().UnscaledNow()); }
    // Events can only come on a frame, so a time may be off by up to 0.04 s.
    static auto At(const char* event, float seconds) { return Pair(event, FloatNear(seconds, 0.04f)); }

    SplashView Opening{Scene().Time(), {}, nullptr, nullptr};
    std::vector<std::pair<std::string, float>> Heard;
};

TEST_F(Splash, PlaysOnRealTimeAndRemovesItself) {
    // With game time stopped, the splash can only advance if it follows the unscaled clock.
    Scene().Time().SetScale(0);
    Opening.Play(false);
    Seconds(1);
    EXPECT_FALSE(Inspect().Shows("KOVALUNE"));
    Seconds(1.2);
    EXPECT_THAT(Inspect().Texts(), ElementsAre("KOVALUNE", "Personne n'est dedans."));
    Seconds(0.5); // to 2.7 s: the page fades as a whole, and nothing on it fades ahead of it
    // The fade takes the last 0.35 s, from 2.5 to 2.85. At 2.7 s, 0.2 of it has gone, which leaves
    // an opacity of about 0.43.
    EXPECT_NEAR(Opening.Root().CurrentOpacity(), 1 - 0.2f / 0.35f, 0.05f);
    for (const auto& part : Opening.Root().Children())
        EXPECT_EQ(part->CurrentOpacity(), 1);
    Seconds(2);
    EXPECT_THAT(Heard, ElementsAre(At("gong", 0.1f), At("title", 1.1f), At("end", 2.85f)));
    EXPECT_TRUE(Root().Children().empty());
}

TEST(SplashStage, IsScaledToThePageWidthAndCentred) {
    Tests::InterfaceStage stage;
    Engine::UI::Element& page = stage.Root().Add().Absolute().Left(100).Top(0).Size(540, 1600);
    SplashView opening(stage.Scene().Time(), {}, nullptr, nullptr);
    opening.AttachTo(page);
    stage.Frames(2);
    const Engine::Rect picture = opening.Root().Children().front()->PanelBounds();
    // The picture follows the page's offset and width, not the screen's. At 540 wide it is 960
    // high, so the page's 1600 leaves 320 above and 320 below, and the centre falls at 800.
    EXPECT_NEAR(picture.X, 100, 0.01);
    EXPECT_NEAR(picture.Width, 540, 0.01);
    EXPECT_NEAR(picture.Height, 960, 0.01);
    EXPECT_NEAR(picture.Center().y, 800, 0.01);
}

TEST_F(Splash, IsBriefForThoseWhoKnowIt) {
    Opening.Play(true);
    Seconds(2);
    EXPECT_THAT(Heard, ElementsAre(At("gong", 0.05f), At("title", 0.5f), At("end", 1.3f)));
}

TEST_F(Splash, ATapSkipsToTheFadeButNeverBack) {
    Opening.Play(false);
    // The first tap raises the gong and the title at once and starts the 0.35 s fade. The second
    // comes 0.2 s into it and must not start it again, or the end would come near 0.55 s.
    Tap({540, 900});
    Seconds(0.2);
    Tap({540, 900});
    Seconds(1);
    EXPECT_THAT(Heard, ElementsAre(At("gong", 0), At("title", 0), At("end", 0.35f)));
}

TEST_F(Splash, IsNotSwallowedByAStall) {
    Opening.Play(false);
    // Each of the three frames claims 5 s, far more than the whole splash lasts. Only the gong may
    // have come, so the splash must take a much shorter step per frame. The clock itself does
    // jump, which is why the time of the gong is not checked.
    Host().SetFrameSeconds(5);
    Frames(3);
    EXPECT_THAT(Heard, ElementsAre(testing::Key("gong")));
}

/// The guardian's three turns and its cap, each a plain square.
class SplashFigure : public testing::Test, public Tests::InterfaceStage {
protected:
    static Engine::Sprite Square(std::string name) { return {std::move(name), Engine::Image(4, 4), {0.5f, 0}, 4}; }

    /// The element that shows the guardian, whichever of its turns it shows.
    Engine::UI::Element* Body(Engine::UI::Element& element) {
        // Compares with every turn because the picture changes as the guardian spins. The search
        // goes depth first through the children and gives null if no element shows one.
        for (const Engine::Sprite* frame : Spin)
            if (element.GetLook().Picture == frame)
                return &element;
        for (const auto& child : element.Children())
            if (Engine::UI::Element* found = Body(*child))
                return found;
        return nullptr;
    }

    Engine::Sprite Turns[3]{Square("front"), Square("side"), Square("back")};
    // Points into `Turns`, which therefore has to be declared first.
    const Engine::Sprite* Spin[3]{&Turns[0], &Turns[1], &Turns[2]};
};

TEST_F(SplashFigure, TheGuardianSpringsUpSpinsAndSettles) {
    // Runs once with all three turns and once with the front alone, which must leap in the same
    // way without changing picture.
    for (const int count : {3, 1}) {
        SCOPED_TRACE(count);
        SplashView opening(Scene().Time(), std::span<const Engine::Sprite* const>(Spin, count), nullptr, nullptr);
        opening.AttachTo(Root());
        Engine::UI::Element& body = *Body(opening.Root());
        opening.Play(false);
        Seconds(0.05);
        EXPECT_EQ(body.CurrentOpacity(), 0);

        Seconds(0.3); // to 0.35 s, past the top of its leap
        EXPECT_EQ(body.CurrentOpacity(), 1);
        // The body is stretched about 9% beyond its full height here, and must be back to 1 at the
        // end.
        EXPECT_NEAR(body.CurrentScale().y, 1.09f, 0.03f);

        // Counts the different pictures seen, looking before each frame is run: three while it
        // spins with three turns, and one once it has settled.
        const auto turnsOver = [&](int frames) {
            std::set<const Engine::Sprite*> turns;
            for (int frame = 0; frame < frames; ++frame, Frames(1))
                turns.insert(body.GetLook().Picture);
            return std::ssize(turns);
        };
        EXPECT_EQ(turnsOver(30), count);
        Seconds(1); // past 1.6 s, when it has stopped turning
        EXPECT_EQ(turnsOver(30), 1);
        EXPECT_NEAR(body.CurrentScale().y, 1, 0.001f);
    }
}

}
}
