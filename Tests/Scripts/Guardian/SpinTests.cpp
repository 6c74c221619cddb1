/*
 * Tests the rules behind the guardian in three parts: how spin energy charges and loses a trance,
 * how traits combine into modifiers, and how cords are lost. The state machine is ticked by hand
 * without a scene, while the cords need a stage whose clock runs out their grace.
 */
#include "Scripts/Guardian/GuardianCords.h"
#include "Scripts/Guardian/GuardianTraits.h"
#include "Scripts/Guardian/SpinStateMachine.h"
#include "Tests/Support/Stage.h"

#include <gmock/gmock.h>

namespace Kovalune::Guardian {
namespace {

using testing::ElementsAre;

void Hold(SpinStateMachine& machine, float energy, float seconds) {
    // Energy is a share of the trance speed, fed in steps of 0.01 s. Rounding matters because a
    // division such as 1.98 / 0.01 can come out just under the whole number and lose a step.
    for (int step = Engine::RoundToInt(seconds / 0.01f); step > 0; --step)
        machine.Tick(energy * SpinSettings::Default.TranceSpeed, 0.01f);
}

TEST(Spin, ASlowdownDrainsTheTranceChargeAndSleepLosesIt) {
    // Such high rates let the energy follow the speed almost at once, leaving only the charge to
    // measure. It fills in 2 s, so 1.5 s gives 0.75, and one second at 0.7 drains 0.5 of it, down
    // to 0.25.
    SpinStateMachine machine({.RiseRate = 1000, .DecayRate = 1000}, 0);
    Hold(machine, 0.9f, 1.5f);
    Hold(machine, 0.7f, 1);
    EXPECT_NEAR(machine.TranceProgress(), 0.25, 1e-3);
    Hold(machine, 0.1f, 0.01f);
    EXPECT_EQ(machine.State(), SpinState::Dormant);
    EXPECT_EQ(machine.TranceProgress(), 0);

    Hold(machine, 0.9f, 1.98f);
    EXPECT_EQ(machine.State(), SpinState::Awake);
    Hold(machine, 0.9f, 0.04f);
    EXPECT_EQ(machine.State(), SpinState::Trance);
}

TEST(Spin, ATranceOutlastsAShortRestThenMustBeChargedAgain) {
    SpinStateMachine machine(SpinSettings::Default, 0);
    machine.Surge();
    // A trance survives about 0.4 s of rest: it holds after 0.39 s and is gone after 0.41 s, with
    // no charge kept.
    Hold(machine, 0, 0.39f);
    EXPECT_EQ(machine.State(), SpinState::Trance);
    Hold(machine, 0, 0.02f);
    EXPECT_EQ(machine.State(), SpinState::Awake);
    EXPECT_EQ(machine.TranceProgress(), 0);
}

TEST(Traits, CombineAndBecomeModifiers) {
    // The first three values multiply, as in 1.5 * 0.5 = 0.75, and the last two add up, as in 0.25
    // + 0.5 = 0.75.
    const GuardianTraits traits = GuardianTraits::Combine({1.5f, 2, 0.5f, 0.25f, 1}, {0.5f, 3, 4, 0.5f, 2});
    EXPECT_EQ(traits, (GuardianTraits{0.75f, 6, 2, 0.75f, 3}));

    const GuardianModifiers talismans{2, 3, 0.25f, false, true, 4};
    // Multipliers multiply here too, 6 * 2 = 12, while the third value adds up, 0.75 + 0.25 = 1.
    EXPECT_EQ(GuardianModifiers::Combine(traits.Modifiers(), talismans), (GuardianModifiers{12, 6, 1, false, true, 3}));
    EXPECT_EQ(GuardianTraits::Neutral.Modifiers(), GuardianModifiers::None);
}

TEST(Cords, AreLostOneGraceApartUntilTheFall) {
    Tests::Stage stage;
    auto& cords = stage.Scene().Create("Kovalune").Add<GuardianCords>();
    std::vector<std::string> events;
    cords.OnCordLost.Subscribe(cords, [&](int left) { events.push_back(std::to_string(left)); });
    cords.OnFallen.Subscribe(cords, [&] { events.emplace_back("fallen"); });

    for (int cord = 0; cord < 3; ++cord) {
        EXPECT_TRUE(cords.TryHit());
        stage.Seconds(1.15);
        // A hit is refused 1.15 s after the last and accepted after 1.25 s. After the third it is
        // refused for good, as no cord is left.
        EXPECT_FALSE(cords.TryHit());
        stage.Seconds(0.1);
    }
    EXPECT_FALSE(cords.TryHit());
    EXPECT_THAT(events, ElementsAre("2", "1", "0", "fallen"));

    cords.Grant(1);
    EXPECT_TRUE(cords.TryHit());
    // The reset gives the usual three cords plus two, and also ends the grace started by the hit
    // just before. A negative bonus takes nothing away.
    cords.Reset(2);
    EXPECT_EQ(cords.Remaining(), 5);
    EXPECT_FALSE(cords.IsInGrace());
    cords.Reset(-1);
    EXPECT_EQ(cords.Remaining(), cords.Max());
}

}
}
