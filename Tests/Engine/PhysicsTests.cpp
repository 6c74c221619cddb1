/*
 * Throws a ball at a wall and checks where it stops, how it bounces and how evenly its object
 * moves from frame to frame.
 */
#include "Engine/Physics/Collider.h"
#include "Tests/Support/Stage.h"

#include <gtest/gtest.h>

namespace Engine {

namespace {

/// A ball at the origin, and a thin wall at x = 5.
struct PhysicsTest : testing::Test {
    Tests::Stage Stage;
    Body& Ball = Stage.Scene().Create("ball").Add<Body>();
    Collider& Skin = Ball.Object().Add<CircleCollider>(0.5f);
    Collider& Wall = Stage.Scene().Create("wall").SetPosition({5, 0}).Add<BoxCollider>(Vec2(0.1f, 10));

    float Throw(float speed) {
        Ball.SetPosition({0, 0});
        Ball.SetVelocity({speed, 0});
        Stage.Seconds(0.5);
        return Ball.Position().x;
    }
};

}

TEST_F(PhysicsTest, AWallStopsAFastBallWhereverItStandsUntilItIsSwitchedOff) {
    // The near face is at 5 - 0.05, and the ball's radius of 0.5 leaves its centre at 4.45. At
    // this speed a 60th of a second covers 1.5, far more than the wall's thickness.
    EXPECT_NEAR(Throw(90), 4.45, 0.03);
    Wall.Object().SetPosition({4, 0}).SetLocalScale({20, 1});
    // Scaled by 20 the wall is 2 thick, so its face is at 3.
    EXPECT_NEAR(Throw(90), 2.5, 0.03);
    Wall.SetEnabled(false);
    EXPECT_GT(Throw(20), 9);
}

TEST_F(PhysicsTest, ABouncyBallComesBack) {
    Skin.SetMaterial({.Bounciness = 0.95f, .Friction = 0});
    Throw(20);
    // 20 × 0.95, in the other direction.
    EXPECT_NEAR(Ball.Velocity().x, -19, 0.01);
}

TEST_F(PhysicsTest, TheObjectMovesEvenlyThoughStepsAndFramesDiffer) {
    Throw(1);
    for (int frame = 0; frame < 12; ++frame) {
        // The object's position, not the body's, is what must advance by the same amount in each
        // frame.
        const float before = Ball.Object().Position().x;
        Stage.Frames();
        EXPECT_NEAR(Ball.Object().Position().x - before, 1.0 / 60, 1e-4);
    }
}

}
