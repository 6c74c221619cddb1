#include "Tests/Scripts/Guardian/GuardianStage.h"

namespace Kovalune::Guardian {
namespace {

using namespace testing;
using Engine::Vec2;

class ControllerTest : public GuardianStage {
protected:
    ControllerTest() {
        Controller.OnStateChanged.Subscribe(Controller, [this](SpinState state) {
            Events.emplace_back(std::array{"dormant", "awake", "trance"}[static_cast<std::size_t>(state)]);
        });
        Controller.OnDash.Subscribe(Controller, [this](Core::Flick, SpinTiming timing) {
            Events.emplace_back(timing == SpinTiming::Perfect ? "perfect" : "dash");
        });
    }

    void BuildWall() { Scene().Create("Mur").SetPosition({2, 0}).Add<Engine::BoxCollider>(Vec2(0.2f, 20)); }

    std::vector<std::string> Events;
};

TEST_F(ControllerTest, SettlesUnderTheFingerAndFallsAsleepThere) {
    Hold({3, -2});
    Seconds(3);
    EXPECT_NEAR(glm::distance(Controller.Position(), {3, -2}), 0, 0.01);
    EXPECT_THAT(Events, ElementsAre("dormant"));
    EXPECT_EQ(Controller.AuraRadius(), 0);
}

TEST_F(ControllerTest, TopSpeedFollowsModifiersAndSlowsAndItBrakesOnRelease) {
    Controller.ApplyModifiers({.SpeedMultiplier = 1.5f});
    Hold({0, 90});
    Seconds(0.5);
    EXPECT_NEAR(Controller.Velocity().y, 21, 0.01);

    Controller.ApplySlow(0.5f, 1);
    Controller.ApplySlow(0.1f, 0.1f);
    Seconds(0.9);
    EXPECT_NEAR(Controller.Velocity().y, 21 * 0.2, 0.01);
    Seconds(0.5);
    EXPECT_NEAR(Controller.Velocity().y, 21, 0.01);

    Host().Controls().Release();
    Seconds(1.5);
    EXPECT_EQ(Controller.Velocity(), Vec2());
}

TEST_F(ControllerTest, HeldAgainstAWallItStillReachesTrance) {
    BuildWall();
    Controller.ApplyModifiers({.AuraMultiplier = 2});
    Hold({4, 0});
    Seconds(2);
    EXPECT_EQ(Controller.AuraRadius(), 3);
    Seconds(0.3);
    EXPECT_THAT(Events, ElementsAre("trance"));
    EXPECT_EQ(Controller.AuraRadius(), 6);
    EXPECT_NEAR(Controller.Position().x, 1.3, 0.02);
}

TEST_F(ControllerTest, ADashStopsAtAWallUnlessWallsAreBouncy) {
    BuildWall();
    for (const bool bouncy : {false, true}) {
        Controller.ApplyModifiers({.BouncyWalls = bouncy});
        Controller.Teleport({});
        FlickRight();
        Seconds(0.14);
        EXPECT_NEAR(Controller.Velocity().x, bouncy ? -22 * 0.95 : 0, 0.1);
        Seconds(0.2);
    }
}

TEST_F(ControllerTest, ADashIgnoresTheFingerAndHasACooldownThatATeleportKeeps) {
    Controller.ApplyModifiers({.DashSpeedMultiplier = 2});
    Hold({-20, 0});
    FlickRight();
    Seconds(0.12);
    EXPECT_EQ(Controller.Velocity(), Vec2(44, 0));

    Controller.Teleport({5, 5});
    EXPECT_FALSE(Controller.IsDashing());
    Seconds(0.1);
    FlickRight();
    EXPECT_THAT(Events, ElementsAre("dash"));
    Seconds(0.05);
    FlickRight();
    EXPECT_THAT(Events, ElementsAre("dash", "dash"));
}

TEST_F(ControllerTest, ADashIsPerfectWithinTheWindowOnEitherSideOfTheBeat) {
    Host().SetFrameSeconds(0.005);
    const struct {
        double Late;
        float Bonus;
        const char* Grade;
    } cases[] = {{-0.095, 0, "dash"}, {-0.085, 0, "perfect"},    {0.085, 0, "perfect"},
                 {0.095, 0, "dash"},  {0.125, 0.04f, "perfect"}, {0.135, 0.04f, "dash"}};
    for (const auto& flick : cases) {
        Controller.ApplyModifiers({.PerfectWindowBonus = flick.Bonus});
        StartDrum();
        Seconds(1.1 + flick.Late);
        FlickRight();
        EXPECT_EQ(Events.back(), flick.Grade) << flick.Late;
    }
    EXPECT_THROW(Controller.ApplyModifiers({.PerfectWindowBonus = -1}), std::invalid_argument);
}

TEST_F(ControllerTest, APerfectDashAnnouncesItsTranceFirstAndOnlyOnce) {
    StartDrum();
    Drum.SetSubdivision(2);
    Controller.Bind(Touch, Drum); // binding again must not double the flicks
    Seconds(1.1);
    FlickRight();
    Seconds(0.5);
    FlickRight();
    EXPECT_THAT(Events, ElementsAre("dormant", "trance", "perfect", "perfect"));
}

TEST_F(ControllerTest, AStunEndsTheDashAndDeafensItUntilTheLatestEnd) {
    FlickRight();
    Controller.Stun(1);
    Controller.Stun(0.1f);
    EXPECT_FALSE(Controller.IsDashing());

    Hold({0, 50});
    Seconds(0.9);
    FlickRight();
    EXPECT_THAT(Events, Contains("dash").Times(1));
    EXPECT_EQ(Controller.Velocity().y, 0);
    Controller.Push({0, -2});
    EXPECT_EQ(Controller.Velocity().y, -2);
    Seconds(0.3);
    EXPECT_GT(Controller.Velocity().y, 5);
}

}
}
