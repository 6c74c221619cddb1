/*
 * Checks where the automatic pilot heads, from an idle scene to a night with failing lamps and
 * owls, then lets it play for real.
 */
#include "Scripts/App/Debugging/GuardAutoPilotBrain.h"
#include "Scripts/Core/Debugging/PointerAutoPilot.h"
#include "Tests/Support/Night/NightStage.h"

#include <gtest/gtest.h>

namespace Kovalune::App::Debugging {
namespace {

using Engine::Vec2;

TEST(AutoPilotBrain, HuntsThenRelightsThenWaitsOnThePlaza) {
    Tests::NightStage night;
    Engine::Object& seat = night.Scene().Create("Pilote");
    seat.Add<Core::Debugging::PointerAutoPilot>();
    const auto& brain = seat.Add<GuardAutoPilotBrain>();
    EXPECT_FALSE(brain.ChooseTarget());
    night.Begin();
    EXPECT_EQ(brain.ChooseTarget(), night.Plaza());

    // A taken house and a lamp already out draw nothing. The flickering lamp does, with the pilot
    // aiming 0.9 of a house size below the house.
    night.House(1).Take();
    night.House(5).Lamp().Extinguish();
    night.House(2).Lamp().Flicker(0.5f);
    EXPECT_EQ(brain.ChooseTarget(), night.House(2).Position() - Vec2(0, 0.9f * night.Definition.HouseSize));

    // This owl sits right on the taken house and is still passed over.
    night.Spawn("OwlShadow", night.House(1).Position());
    night.House(3).Object().SetPosition({-3.5f, -2}); // where both distances come out exactly 1
    const auto threat = night.Spawn("OwlShadow", {-3.5f, -1});
    night.Spawn("OwlShadow", {-3.5f, -3}); // as near, but listed later
    EXPECT_EQ(brain.ChooseTarget(), threat->Position());

    night.Seconds(10);
    EXPECT_GT(night.Rig.Director.Dashes(), 0);
    EXPECT_GT(night.Rig.Waves.Dispelled(), 0);
}

}
}
