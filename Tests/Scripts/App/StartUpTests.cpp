#include "Tools/Lab/HeadlessGame.h"

#include <gmock/gmock.h>

namespace Kovalune::App {
namespace {

TEST(StartUp, TheSplashPlaysFromTheFrameThatShowsIt) {
    // Each frame moves the splash by its longest step, so that it counts its own time in frames.
    constexpr double StepSeconds = 0.1;
    constexpr int SplashFrames = 29; // 2.85 s
    Lab::HeadlessGame game({.Saved = GameFlow::NewProfile(Lab::ShippedData())});
    game.Host().SetFrameSeconds(StepSeconds);
    game.Frames();
    ASSERT_TRUE(game.Flow().IsSplashShown());
    int frames = 0;
    for (; game.Flow().IsSplashShown() && frames < 2 * SplashFrames; ++frames)
        game.Frames();
    EXPECT_EQ(frames, SplashFrames);
}

}
}
