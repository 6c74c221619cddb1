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
        Vec2 Velocity; // zero for no flick
    } cases[] = {
        {"quick", {{0, {0, 0}}, {0.025, {0.5f, 0}}}, 0.04, {20, 0}},
        {"too slow", {{0, {0, 0}}, {0.05, {0.5f, 0}}}, 0.06, {}},
        {"too short", {{0, {0, 0}}, {0.01, {0.3f, 0}}}, 0.02, {}},
        {"a tap", {{0, {0, 0}}}, 0.02, {}},
        {"paused", {{1, {0, 0}}, {1, {5, 0}}}, 1, {}},
        {"held still before lifting", {{0, {0, 0}}, {0.02, {5, 0}}, {0.06, {5, 0}}, {0.1, {5, 0}}}, 0.11, {}},
        {"a hook", {{0, {0, 0}}, {0.05, {5, 0}}, {0.1, {5, 1}}}, 0.11, {0, 20}},
        {"a slow last frame", {{0, {9, 9}}, {0.2, {0, 0}}, {0.25, {0, -1}}}, 0.5, {0, -20}},
    };
    for (const auto& swipe : cases) {
        FlickDetector detector(0.08, 12, 0.4f);
        for (const Sample& sample : swipe.Samples)
            detector.AddSample(sample.Position, sample.Time);
        const Flick flick = detector.TryRelease(swipe.Release).value_or(Flick());
        EXPECT_NEAR(glm::distance(flick.Direction * flick.Speed, swipe.Velocity), 0, 1e-3) << swipe.Name;
        EXPECT_FALSE(detector.TryRelease(swipe.Release)) << swipe.Name;
    }
}

class TouchTest : public Test, public Tests::Stage {
protected:
    TouchTest() {
        Touch.OnPress.Subscribe(Touch, [this] { Events.emplace_back("press"); });
        Touch.OnFlick.Subscribe(Touch, [this](Flick) { Events.emplace_back("flick"); });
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
};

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

}
}
