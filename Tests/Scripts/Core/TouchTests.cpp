#include "Engine/Graphics/Camera.h"
#include "Scripts/Core/Debugging/PointerAutoPilot.h"
#include "Tests/Support/Stage.h"

#include <gmock/gmock.h>

namespace Kovalune::Core {
namespace {

using namespace testing;
using Engine::Vec2;

TEST(FlickDetector, JudgesOnlyTheLastMoments) {
    struct Sample {
        double Time;
        Vec2 Position;
    };
    const struct {
        const char* Name;
        std::vector<Sample> Samples;
        double Release;
        std::optional<Vec2> Lift; // where the finger left the screen, when the detector is told
        Vec2 Velocity;            // zero for no flick
    } cases[] = {
        {"quick", {{0, {0, 0}}, {0.03, {0.5f, 0}}}, 0.04, {}, {50 / 3.0f, 0}},
        {"too slow", {{0, {0, 0}}, {0.05, {0.5f, 0}}}, 0.06, {}, {}},
        {"too short", {{0, {0, 0}}, {0.01, {0.3f, 0}}}, 0.02, {}, {}},
        {"a tap", {{0, {0, 0}}}, 0.02, {}, {}},
        {"paused", {{1, {0, 0}}, {1, {5, 0}}}, 1, {}, {}},
        {"held still before lifting", {{0, {0, 0}}, {0.02, {5, 0}}, {0.06, {5, 0}}, {0.1, {5, 0}}}, 0.11, {}, {}},
        {"a hook", {{0, {0, 0}}, {0.05, {5, 0}}, {0.1, {5, 1}}}, 0.11, {}, {0, 20}},
        {"a slow last frame", {{0, {9, 9}}, {0.2, {0, 0}}, {0.25, {0, -1}}}, 0.5, {}, {0, -20}},

        // Two frames in the window are judged as they are, wherever the finger lifted.
        {"lifted far off", {{0, {0, 0}}, {0.02, {5, 0}}, {0.06, {5, 0}}, {0.1, {5, 0}}}, 0.11, {{9, 0}}, {}},
        {"a hook, lifted further", {{0, {0, 0}}, {0.05, {5, 0}}, {0.1, {5, 1}}}, 0.11, {{5, 3}}, {0, 20}},
        // Fewer, in a press older than the window, and the lift counts from the last frame that saw the finger; a press
        // that began within it is judged by its own frames.
        {"20 fps, moving as it lifts", {{0, {0, 0}}, {0.05, {1, 0}}}, 0.1, {{2, 0}}, {20, 0}},
        {"20 fps, still as it lifts", {{0, {0, 0}}, {0.05, {1, 0}}}, 0.1, {{1, 0}}, {}},
        {"10 fps, moving as it lifts", {{0, {0, 0}}, {0.1, {0, 1}}}, 0.2, {{0, 3}}, {0, 20}},
        {"a tap where it landed", {{0, {0, 0}}}, 0.02, {{0, 0}}, {}},
        {"a tap that slid as it lifted", {{0, {0, 0}}}, 1 / 60.0, {{2, 0}}, {}},
        {"a lift the moment it landed", {{1, {0, 0}}}, 1, {{5, 0}}, {}},
        {"nothing but the lift", {}, 0.1, {{5, 0}}, {}},
    };
    for (const auto& swipe : cases) {
        FlickDetector detector(0.08, 12, 0.4f);
        for (const Sample& sample : swipe.Samples)
            detector.AddSample(sample.Position, sample.Time);
        const std::optional<Flick> judged =
            swipe.Lift ? detector.TryRelease(swipe.Release, *swipe.Lift) : detector.TryRelease(swipe.Release);
        const Flick flick = judged.value_or(Flick());
        EXPECT_NEAR(glm::distance(flick.Direction * flick.Speed, swipe.Velocity), 0, 1e-3) << swipe.Name;
        EXPECT_FALSE(detector.TryRelease(swipe.Release)) << swipe.Name;
    }
}

class TouchTest : public Test, public Tests::Stage {
protected:
    TouchTest() {
        Touch.OnPress.Subscribe(Touch, [this] { Events.emplace_back("press"); });
        Touch.OnFlick.Subscribe(Touch, [this](Flick flick) {
            Events.emplace_back("flick");
            LastFlick = flick;
        });
        Touch.OnRelease.Subscribe(Touch, [this] { Events.emplace_back("release"); });
    }

    /// Presses, and slides two units to the right in two frames.
    void Swipe(Vec2 from) {
        Host().Controls().Press(Camera.WorldToScreen(from));
        Frames();
        for (const float distance : {1.0f, 2.0f}) {
            Host().Controls().MovePointer(Camera.WorldToScreen(from + Vec2(distance, 0)));
            Frames();
        }
    }

    void Lift() {
        Host().Controls().Release();
        Frames();
    }

    Engine::Camera& Camera = Scene().Create("Caméra").SetPosition({1, 2}).Add<Engine::Camera>(12.0f);
    TouchIntent& Touch = Scene().Create("Doigt").Add<TouchIntent>();
    std::vector<std::string> Events;
    std::optional<Flick> LastFlick;
};

/// A practised finger, in world units and seconds from its press: it glides, then flicks along a gentle curve until
/// `stopsAt`, where it stays.
Vec2 SwipeAt(double seconds, double stopsAt) {
    constexpr double GlideSeconds = 0.4;
    constexpr double GlideSpeed = 2;
    constexpr double FlickSpeed = 20;
    constexpr double Turn = 0.5; // radians per second
    if (seconds < GlideSeconds)
        return Vec2(GlideSpeed * seconds, 0);
    const double turned = Turn * (std::min(seconds, stopsAt) - GlideSeconds);
    const double radius = FlickSpeed / Turn;
    return Vec2(GlideSpeed * GlideSeconds + radius * std::sin(turned), radius * (1 - std::cos(turned)));
}
constexpr double SwipeSeconds = 0.55;

/// Plays the swipe through the host's pointer, as a screen samples it: frames of about that length, the first one
/// `lateSeconds` after the finger touched down. The finger lifts at the first frame from `SwipeSeconds` on, where it
/// is then; when it holds still for `holdSeconds` before, it stops at `SwipeSeconds`.
class FrameRateTest : public TouchTest {
protected:
    std::optional<Flick> Play(double frameSeconds, double jitterSeconds, double lateSeconds, double holdSeconds) {
        const Vec2 from(-3, 0);
        const double touchedAt = Host().Seconds() - lateSeconds;
        const double stopsAt = holdSeconds > 0 ? SwipeSeconds : std::numeric_limits<double>::infinity();
        LastFlick.reset();
        for (bool isDown = false;; isDown = true) {
            const double frame = frameSeconds + jitterSeconds * (2 * _jitter.Real() - 1);
            const double seconds = Host().Seconds() + frame - touchedAt;
            const Vec2 point = Camera.WorldToScreen(from + SwipeAt(seconds, stopsAt));
            const bool lifts = seconds >= SwipeSeconds + holdSeconds;
            if (lifts)
                Host().Controls().Release(point);
            else if (isDown)
                Host().Controls().MovePointer(point);
            else
                Host().Controls().Press(point);
            Host().SetFrameSeconds(frame);
            Frames();
            if (lifts)
                return LastFlick;
        }
    }

private:
    Engine::Random _jitter{14};
};

TEST_F(FrameRateTest, AFingerThatMovesUntilItLiftsFlicksAndOneHeldStillDoesNotAtEveryFrameRate) {
    constexpr double Window = 0.08;
    const Vec2 travel = SwipeAt(SwipeSeconds, SwipeSeconds) - SwipeAt(SwipeSeconds - Window, SwipeSeconds);
    const float speed = glm::length(travel) / static_cast<float>(Window);
    const Vec2 direction = travel / glm::length(travel);

    // From 30 frames a second the window always holds two frames or more; at 20 it holds one, and the lift counts.
    const struct {
        double FramesPerSecond;
        double JitterSeconds;
    } screens[] = {{20, 0}, {20, 0.008}, {30, 0}, {30, 0.008}, {60, 0}, {60, 0.008}, {144, 0}, {144, 0.008}};
    for (const auto& screen : screens) {
        const std::string name = fmt::format("{} fps, jitter {} s", screen.FramesPerSecond, screen.JitterSeconds);
        SCOPED_TRACE(name);
        const double frame = 1 / screen.FramesPerSecond;
        for (const double late : {0.0, 0.2, 0.4, 0.6, 0.8}) {
            const std::optional<Flick> flick = Play(frame, screen.JitterSeconds, late * frame, 0);
            ASSERT_TRUE(flick);
            EXPECT_LT(Engine::Degrees(std::acos(std::min(1.f, glm::dot(flick->Direction, direction)))), 2);
            EXPECT_NEAR(flick->Speed / speed, 1, 0.02);
            EXPECT_FALSE(Play(frame, screen.JitterSeconds, late * frame, Window)) << "held still";
        }
    }
}

TEST_F(TouchTest, ATapIsAPressAndAReleaseButNoFlickAtAnyRateWhereverItLifts) {
    Host().Controls().Press(Camera.WorldToScreen({-2, 3}));
    Frames();
    Lift();
    EXPECT_THAT(Events, ElementsAre("press", "release"));

    // Only the press's own frame saw the finger: the lift does not make it two, however far off it is.
    for (const double frame : {1.0 / 60, 0.05}) {
        Host().SetFrameSeconds(frame);
        Events.clear();
        Host().Controls().Press(Camera.WorldToScreen({-2, 3}));
        Frames();
        Host().Controls().Release(Camera.WorldToScreen({0, 3}));
        Frames();
        EXPECT_THAT(Events, ElementsAre("press", "release")) << "slid as it lifted, frames of " << frame << " s";
    }
}

TEST_F(TouchTest, At20FramesASecondAFingerStillForTheWholeWindowGivesNoFlick) {
    // It swipes at 40 units a second, two units a frame. The window counts back 0.08 s from the frame that sees the
    // lift, to 0.02 s after the fourth frame: the finger either stops there or runs on until it lifts.
    Host().SetFrameSeconds(0.05);
    const auto swipe = [&](float fifth, float lift) {
        LastFlick.reset();
        Host().Controls().Press(Camera.WorldToScreen({-4, 0}));
        Frames();
        for (const float x : {-2.0f, 0.0f, 2.0f, fifth}) {
            Host().Controls().MovePointer(Camera.WorldToScreen({x, 0}));
            Frames();
        }
        Host().Controls().Release(Camera.WorldToScreen({lift, 0}));
        Frames();
        return LastFlick;
    };
    EXPECT_FALSE(swipe(2.8f, 2.8f)) << "still";
    const std::optional<Flick> flick = swipe(4, 6);
    ASSERT_TRUE(flick) << "on its way";
    EXPECT_NEAR(flick->Speed, 40, 0.01);
    EXPECT_NEAR(flick->Direction.x, 1, 1e-6);
}

TEST_F(TouchTest, OnlyWhereAPressStartsDecidesWhetherItIsTheInterfaces) {
    Touch.SetIsOverInterface([&](Vec2 point) { return std::abs(Camera.ScreenToWorld(point).x) < 0.5f; });
    Swipe({0, 3});
    EXPECT_FALSE(Touch.IsPressed());
    Lift();
    EXPECT_THAT(Events, IsEmpty());
    EXPECT_EQ(Touch.TargetWorld(), Vec2());

    Swipe({-2, 3});
    EXPECT_TRUE(Touch.IsPressed());
    Lift();
    EXPECT_THAT(Events, ElementsAre("press", "flick", "release"));
    EXPECT_FALSE(Touch.IsPressed());
    EXPECT_NEAR(glm::distance(Touch.TargetWorld(), {0, 3}), 0, 1e-3);
}

TEST_F(TouchTest, DisablingDropsASwipeAndAFingerStillDownIsANewPress) {
    Swipe({});
    Touch.SetEnabled(false);
    EXPECT_FALSE(Touch.IsPressed());
    Touch.SetEnabled(true);
    Frames();
    Lift();
    EXPECT_THAT(Events, ElementsAre("press", "press", "release"));
}

TEST_F(TouchTest, TheAutopilotCirclesFlicksAndGivesTheDeviceBack) {
    auto& pilot = Scene().Create("Pilote").Add<Debugging::PointerAutoPilot>();
    Seconds(1);
    EXPECT_NEAR(glm::length(Touch.TargetWorld()), 4.5, 1e-3);

    pilot.SetTargetProvider([] { return Vec2(2, 3); });
    Seconds(1.9);
    EXPECT_NEAR(glm::distance(Touch.TargetWorld(), {2, 3}), 1, 1e-3);
    EXPECT_THAT(Events, ElementsAre("press"));

    Seconds(0.4);
    EXPECT_THAT(Events, ElementsAre("press", "flick", "release"));
    Seconds(0.2);
    EXPECT_TRUE(Touch.IsPressed());

    pilot.Object().Destroy();
    Frames(2);
    EXPECT_FALSE(Touch.IsPressed());
}

TEST_F(TouchTest, TheAutopilotsJumpIsAFlickWhenTheWindowHoldsTwoFrames) {
    // The jump is one pressed frame and the lift the next. Below 25 frames a second the window holds the jump's frame
    // alone, and the lift is a frame's turn further on: no flick.
    const struct {
        double FramesPerSecond;
        bool AroundTarget; // else around the world's origin
        bool Flicks;
    } cases[] = {
        {60, true, true},   {30, true, true},   {25, false, true}, {60, false, true},
        {144, false, true}, {20, false, false}, {20, true, false},
    };
    auto& pilot = Scene().Create("Pilote").Add<Debugging::PointerAutoPilot>();
    Seconds(1.5); // halfway to the first flick
    for (const auto& rate : cases) {
        pilot.SetTargetProvider([around = rate.AroundTarget]() -> std::optional<Vec2> {
            return around ? std::optional(Vec2(2, 3)) : std::nullopt;
        });
        Host().SetFrameSeconds(1 / rate.FramesPerSecond);
        Events.clear();
        Seconds(3);
        const std::vector<std::string> lifted{"release", "press"}, flicked{"flick", "release", "press"};
        EXPECT_EQ(Events, rate.Flicks ? flicked : lifted)
            << rate.FramesPerSecond << " fps" << (rate.AroundTarget ? ", around a target" : "");
    }
}

TEST_F(TouchTest, TheAutopilotJumpsInOneFrameAndLiftsInTheNext) {
    Scene().Create("Pilote").Add<Debugging::PointerAutoPilot>().SetTargetProvider([] { return Vec2(2, 3); });
    Frames(2); // on its circle
    Vec2 before = Touch.TargetWorld();
    int frame = 0;
    for (; frame < 200 && glm::distance(Touch.TargetWorld(), before) < 0.5f; ++frame) {
        before = Touch.TargetWorld();
        Frames();
    }
    ASSERT_LT(frame, 200) << "no jump";
    EXPECT_NEAR(glm::distance(Touch.TargetWorld(), before), 0.59 + 0.02, 0.03); // the chord of 0.6 rad, and a turn
    EXPECT_TRUE(Touch.IsPressed());
    Frames();
    EXPECT_FALSE(Touch.IsPressed());
    EXPECT_THAT(Events, ElementsAre("press", "flick", "release"));

    Seconds(0.34);
    EXPECT_FALSE(Touch.IsPressed());
    Seconds(0.02);
    EXPECT_TRUE(Touch.IsPressed());
}

TEST_F(TouchTest, TheAutopilotNeverFlicksWhenToldNotTo) {
    Scene().Create("Pilote").Add<Debugging::PointerAutoPilot>(Debugging::AutoPilotSettings{.FlickEvery = 0});
    Seconds(10);
    EXPECT_TRUE(Touch.IsPressed());
    EXPECT_THAT(Events, ElementsAre("press"));
}

}
}
