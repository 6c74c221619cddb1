/*
 * Plays the guided first round on the night stage and checks that it can be finished, cannot be
 * lost and can be closed at any step. The lesson runs on top of a practice night held by the
 * director and offers a step, a gesture and often a target. The tests act as the player by
 * following that target, and listen to the lesson's events for completed steps, missed spins and
 * the finish. A last test checks which tip belongs to each kind of enemy.
 */
#include "Scripts/Run/Training/FirstRoundStage.h"
#include "Scripts/Run/Training/NightTips.h"
#include "Tests/Support/LogWatch.h"
#include "Tests/Support/Night/NightStage.h"

#include <gmock/gmock.h>

namespace Kovalune::Run::Training {
namespace {

using Engine::Vec2;
using Guardian::SpinTiming;
using testing::ElementsAre;

class Practice : public testing::Test, public Tests::NightStage {
protected:
    Practice() {
        Definition.SpawnTable = {{Enemy("OwlShadow"), 1, 1}};
        Lesson.OnStepCompleted.Subscribe(*this, [this](RoundStep step) { Completed.push_back(step); });
        Lesson.OnSpinMissed.Subscribe(*this, [this] { ++Missed; });
        Lesson.OnFinished.Subscribe(*this, [this] { ++Finished; });
    }

    /// Keeps the finger on whatever the coach points at, wobbling so as to slip round houses.
    bool FollowCoachUntil(RoundStep step) {
        // The condition also does the playing: each check aims the finger again at the current
        // target, or lifts it when there is none. Reaching the step is not enough; the lesson must
        // also be waiting for the player.
        return Until([&] {
            if (const auto target = Lesson.Target())
                Touch(*target + 0.6f * Engine::Direction(4 * Scene().Time().Now()));
            else
                Lift();
            return Lesson.IsWaiting() && Lesson.Round().Step() == step;
        });
    }

    FirstRoundStage& Lesson = Scene().Create("Ronde").Add<FirstRoundStage>();
    std::vector<RoundStep> Completed;
    int Missed = 0;
    int Finished = 0;
};

TEST_F(Practice, IsPlayedThroughByOneFinger) {
    Lesson.Begin(Rig.Director, Definition);
    Flick({0, 1}, SpinTiming::Normal); // too early to count for anything
    EXPECT_FALSE(Lesson.IsWaiting());

    ASSERT_TRUE(FollowCoachUntil(RoundStep::Glide));
    EXPECT_EQ(Lesson.Gesture(), RoundGesture::Drag);
    EXPECT_NEAR(glm::distance(Lesson.Target().value(), Rig.Guardian.Position()), 3, 0.05);
    EXPECT_FALSE(Rig.Village.Layout().IsBlocked(*Lesson.Target(), 0.6f));

    ASSERT_TRUE(FollowCoachUntil(RoundStep::PerfectSpin));
    EXPECT_EQ(Lesson.Gesture(), RoundGesture::Flick);
    EXPECT_EQ(Rig.Waves.Dispelled(), 1);
    Flick({1, 0}, SpinTiming::Perfect);
    // A normal spin during this step is a miss: Successes stays at 1, Missed becomes 1, and a
    // second perfect spin is still needed.
    Flick({-1, 0}, SpinTiming::Normal);
    EXPECT_EQ(Lesson.Round().Successes(), 1);
    Flick({1, 0}, SpinTiming::Perfect);
    EXPECT_EQ(Missed, 1);

    const auto circle = [&] { Touch(Plaza() + 2.5f * Engine::Direction(12 * Scene().Time().Now())); };
    // The comma runs circle() before each check, so the finger keeps moving round the plaza. The
    // lesson asks for no gesture here because the perfect spin has already brought the trance.
    ASSERT_TRUE(Until([&] { return circle(), Lesson.IsWaiting() && Lesson.Gesture() == RoundGesture::None; }));
    EXPECT_TRUE(Lesson.IsTranceFromSpin());
    // Once that trance is gone, the lesson asks for the circle itself, and circling completes the
    // step.
    FallAsleep();
    EXPECT_EQ(Lesson.Gesture(), RoundGesture::Circle);
    ASSERT_TRUE(Until([&] { return circle(), Lesson.Round().IsDone(); }));
    EXPECT_THAT(Completed, ElementsAre(RoundStep::Glide, RoundStep::Relight, RoundStep::Chase, RoundStep::PerfectSpin,
                                       RoundStep::Trance));

    // The finish comes some time after the last step. The long wait that follows shows that it is
    // raised once and that the practice night reaches no outcome of its own.
    Seconds(2.3);
    EXPECT_EQ(Finished, 0);
    Seconds(150);
    EXPECT_EQ(Finished, 1);
    EXPECT_TRUE(Outcomes.empty());
    EXPECT_EQ(Rig.Drum.BeatsPerMinute(), 66);
    EXPECT_EQ(Rig.Waves.Alive(), 0);

    Lesson.End();
    EXPECT_TRUE(Lesson.Object().Children().empty());
    Lesson.Begin(Rig.Director, Definition);
    EXPECT_EQ(Lesson.Round().Step(), RoundStep::Glide);
}

TEST_F(Practice, CannotBeLostAndSendsAnotherSpiritUntilOneIsDrivenOff) {
    Lesson.Begin(Rig.Director, Definition);
    ASSERT_TRUE(FollowCoachUntil(RoundStep::Chase));
    FallAsleep();
    Frames();
    // In this step the target is the spirit, so the guardian is put right on it. Each touch uses
    // up a spirit and brings another: the first plus four replacements make the five counted
    // below.
    for (int touch = 0; touch < 4; ++touch) {
        Rig.Guardian.Teleport(Lesson.Target().value());
        Frames(3);
    }
    // On an ordinary night this would lose the village; here all seven houses must be standing
    // again after a frame.
    for (Village::House* house : Rig.Village.Houses())
        house->Take();
    Frames();

    EXPECT_EQ(Lesson.Round().Step(), RoundStep::Chase);
    EXPECT_EQ(Rig.Waves.Spawned(), 5);
    EXPECT_EQ(Rig.Cords.Remaining(), 3);
    EXPECT_EQ(Rig.Village.HousesStanding(), 7);
    EXPECT_TRUE(Rig.Director.IsRunning());
}

TEST_F(Practice, PassesTheChaseWhenThereIsNothingToChase) {
    // With an empty table no spirit can come, and the chase must be passed over or the lesson
    // would wait for ever.
    Definition.SpawnTable.clear();
    Lesson.Begin(Rig.Director, Definition);
    EXPECT_TRUE(FollowCoachUntil(RoundStep::PerfectSpin));
    EXPECT_EQ(Rig.Waves.Spawned(), 0);
}

TEST_F(Practice, AsksAgainEveryFrameWhileItsTemplateMakesNoSpirit) {
    // The spawn table holds the address of this local, so it has to stay alive as long as a night
    // may spawn from it.
    const Engine::Template hollow("Creux");
    Definition.SpawnTable = {{&hollow, 1, 1}};
    Lesson.Begin(Rig.Director, Definition);
    {
        const Tests::LogWatch error("Le prefab Creux n'a pas de composant EnemyBase.");
        ASSERT_TRUE(FollowCoachUntil(RoundStep::Chase));
        Frames(5);
        // One failed attempt on reaching the chase and one in each of the five frames after it.
        EXPECT_EQ(error.Count(), 6);
        EXPECT_EQ(Lesson.Round().Step(), RoundStep::Chase);
        EXPECT_TRUE(Lesson.IsWaiting());
        EXPECT_FALSE(Lesson.Target());
        EXPECT_TRUE(Rig.Waves.Object().Children().empty());
    }

    // Changed while the lesson is running: the next attempt reads the new table, and the chase
    // recovers without a restart.
    Definition.SpawnTable = {{Enemy("OwlShadow"), 1, 1}};
    Frames();
    EXPECT_EQ(Rig.Waves.Alive(), 1);
    EXPECT_TRUE(Lesson.Target());
}

TEST_F(Practice, MayBeClosedByWhoeverHearsOfAStep) {
    Lesson.OnStepCompleted.Subscribe(*this, [this](RoundStep) {
        // Ends the lesson from inside its own event, so the lesson must not go on to the next step
        // when the handler returns.
        Lesson.End();
        Rig.Director.Preview(&Definition);
    });
    Lesson.Begin(Rig.Director, Definition);
    EXPECT_FALSE(FollowCoachUntil(RoundStep::Relight));
    EXPECT_THAT(Completed, ElementsAre(RoundStep::Glide));
    EXPECT_FALSE(Lesson.Target());
}

TEST(NightTips, WarnOfEveryKindButTheOwl) {
    Tests::NightStage night;
    night.Begin();
    // For returns the address of a fixed tip, which is why pointers are compared; the owl has none
    // and gives null.
    const auto tipFor = [&](const char* kind) { return NightTips::For(*night.Spawn(kind, {0, 0})); };
    EXPECT_EQ(tipFor("Blower"), &NightTips::AgainstBlower);
    EXPECT_EQ(tipFor("Thief"), &NightTips::AgainstThief);
    EXPECT_EQ(tipFor("FireflySwarm"), &NightTips::AgainstFireflies);
    EXPECT_EQ(tipFor("MotherShadow"), &NightTips::AgainstMother);
    EXPECT_EQ(tipFor("OwlShadow"), nullptr);
}

}
}
