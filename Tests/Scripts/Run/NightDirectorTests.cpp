/*
 * Plays whole nights on a simulated stage and checks how they begin, end, pay and replace one
 * another. An ending is seen in two steps: an outcome is decided first and the field is cleared,
 * then a result follows after a delay that depends on the outcome. The stage collects both in
 * Outcomes and Results, which the tests compare with the state of the clock, drum, cords, waves
 * and village. Beginning another night, previewing or abandoning can each cut in between these
 * steps.
 */
#include "Engine/Graphics/TrailRenderer.h"
#include "Scripts/Core/TouchIntent.h"
#include "Scripts/Enemies/OwlShadow.h"
#include "Tests/Support/LogWatch.h"
#include "Tests/Support/Night/NightStage.h"

#include <gmock/gmock.h>

namespace Kovalune::Run {
namespace {

using Engine::Vec2;
using Guardian::SpinTiming;
using testing::ElementsAre;

class Night : public testing::Test, public Tests::NightStage {
protected:
    /// Plays to the ending, and gives the seconds from there to its result.
    float AwaitResult() {
        // The limit of 300 has to exceed the length of the night being played. If an outcome is
        // already there, the delay is counted from this call.
        EXPECT_TRUE(Until([&] { return !Outcomes.empty(); }, 300));
        const float decidedAt = Scene().Time().Now();
        // Everything must be cleared as soon as the outcome is known, before the result is given.
        ExpectCleared();
        EXPECT_FALSE(Rig.Drum.IsRunning());
        EXPECT_TRUE(Until([&] { return !Results.empty(); }));
        return Scene().Time().Now() - decidedAt;
    }

    void ExpectCleared() {
        EXPECT_FALSE(Rig.Director.IsRunning());
        EXPECT_FALSE(Rig.Touch.IsEnabled());
        EXPECT_FALSE(Rig.Clock.IsRunning());
        EXPECT_TRUE(Rig.Waves.Object().Children().empty());
        EXPECT_TRUE(Rig.Village.Actors().empty());
    }

    void LoseCord() {
        FallAsleep();
        // An owl that arrives during the grace left by an earlier hit would take no cord, so the
        // grace has to run out before the next one is spawned on the guardian.
        ASSERT_TRUE(Until([&] { return !Rig.Cords.IsInGrace(); }));
        Spawn("OwlShadow", Rig.Guardian.Position());
        Frames();
    }
};

TEST(NightResult, PaysForHousesEnemiesAndPerfectSpins) {
    // Seven houses at 10, twelve enemies at 2 and five perfect spins at 5 make 70 + 24 + 25 = 119;
    // times 1.25 that is 148.75, rounded to 149.
    EXPECT_EQ(NightResult(NightOutcome::Survived, 7, 7, 12, 5, 5, 1.25f).Cowries(), 149);
    EXPECT_EQ(NightResult(NightOutcome::Fallen, 1, 7, 0, 0, 5, 1.25f).Cowries(), 12); // ties go to the even number
    // 7 x 2 x 1.25 = 17.5, a tie that goes up to the even 18, while 12.5 above goes down to 12.
    EXPECT_EQ(NightResult(NightOutcome::VillageLost, 0, 7, 7, 0, 5, 1.25f).Cowries(), 18);
    EXPECT_EQ(NightResult(NightOutcome::Abandoned, 7, 7, 12, 5, 5, 1).Cowries(), 0);
}

TEST_F(Night, HasAClockOfASecondAtLeastThatCrowsOnceAndKeepsItsLastReading) {
    int crows = 0;
    Rig.Clock.OnCockCrow.Subscribe(*this, [&] { ++crows; });
    EXPECT_EQ(Rig.Clock.Progress(), 0);
    EXPECT_EQ(Rig.Clock.Remaining(), 0);

    // A length under one second is raised to one second, which is why half a second later the
    // progress is 0.5 and not already 1.
    Rig.Clock.Begin(0.3f);
    Seconds(0.5);
    EXPECT_NEAR(Rig.Clock.Progress(), 0.5, 0.02);
    Seconds(2);
    EXPECT_EQ(crows, 1);
    EXPECT_EQ(Rig.Clock.Progress(), 1);
    EXPECT_EQ(Rig.Clock.Remaining(), 0);

    Rig.Clock.Begin(90);
    EXPECT_EQ(Rig.Clock.Remaining(), 90);
    Seconds(1);
    Rig.Clock.Stop();
    const float stoppedAt = Rig.Clock.Elapsed();
    // Long past the 90 seconds, a stopped clock must neither move nor crow again.
    Seconds(100);
    EXPECT_EQ(Rig.Clock.Elapsed(), stoppedAt);
    EXPECT_EQ(crows, 1);
}

TEST_F(Night, QuickensUntilDawnAndPays) {
    Begin();
    Spawn("OwlShadow", Plaza() + Vec2(1.5f, 0));
    Flick({1, 0}, SpinTiming::Perfect);
    Flick({-1, 0}, SpinTiming::Normal);
    EXPECT_EQ(Rig.Director.Dashes(), 2);

    ASSERT_TRUE(Until([&] { return Rig.Clock.Elapsed() >= 60; }));
    EXPECT_NEAR(Rig.Drum.BeatsPerMinute(), 110, 0.51);
    EXPECT_NEAR(Rig.Drum.Intensity(), 0.5, 0.01);

    EXPECT_NEAR(AwaitResult(), 1.8, 0.05);
    EXPECT_EQ(Rig.Clock.Remaining(), 0);
    EXPECT_TRUE(Results[0].Survived());
    EXPECT_EQ(Results[0].HousesTotal(), 7);
    // Seven houses, one enemy and one perfect spin. The normal spin counted as a dash above but
    // earns nothing.
    EXPECT_EQ(Results[0].Cowries(), 7 * 10 + 2 + 5);
    Seconds(5);
    EXPECT_EQ(Results.size(), 1u);
}

TEST_F(Night, EndsWithTheLastCordInsideAnEnemysUpdate) {
    Begin();
    SpawnStill<Enemies::OwlShadow>(Plaza() + Vec2(0, 20));
    LoseCord();
    LoseCord();
    Frames();
    // Two of the three cords are gone, and the last one turns the drum to its heartbeat. Granting
    // one makes two and brings the night rhythm back, so it takes two more losses to fall.
    EXPECT_EQ(Rig.Drum.Mode(), Core::DrumMode::Heartbeat);
    Rig.Cords.Grant(1);
    Frames();
    EXPECT_EQ(Rig.Drum.Mode(), Core::DrumMode::Night);
    LoseCord();
    LoseCord();
    EXPECT_THAT(Outcomes, ElementsAre(NightOutcome::Fallen));

    // With time standing still the wait for the result must stand still too; afterwards the full
    // 2.4 seconds are still to run.
    Scene().Time().SetScale(0);
    Seconds(5);
    Scene().Time().SetScale(1);
    EXPECT_NEAR(AwaitResult(), 2.4, 0.05);
    EXPECT_EQ(Results[0].Outcome(), NightOutcome::Fallen);
    EXPECT_EQ(Results[0].EnemiesDispelled(), 0);
}

TEST_F(Night, IsLostWithTheLastHouseWhoeverTakesIt) {
    // Leaves the enemies time to take all the houses before dawn, and stays under the limit of 300
    // in AwaitResult.
    Definition.NightSeconds = 280;
    for (const char* kind : {"OwlShadow", "Thief"}) {
        SCOPED_TRACE(kind);
        // Both lists outlive a round, and an outcome left from the first kind would end the second
        // wait at once.
        Outcomes.clear();
        Results.clear();
        Definition.SpawnTable = {{Enemy("Blower"), 1, 1}, {Enemy(kind), 2, 1}};
        Begin();
        // Far from the village, the guardian cannot hinder the enemies.
        Rig.Guardian.Teleport({100, 100});

        EXPECT_NEAR(AwaitResult(), 1.4, 0.05);
        EXPECT_THAT(Outcomes, ElementsAre(NightOutcome::VillageLost));
        EXPECT_EQ(Results[0].HousesStanding(), 0);
    }
}

TEST_F(Night, GivesItsResultBeforeAbandonReturns) {
    // With no night running, abandoning is a no-op.
    Rig.Director.Abandon();
    EXPECT_TRUE(Outcomes.empty());

    Begin();
    Spawn("Thief", Plaza() + Vec2(0, 5));
    // No frame passes between this call and the checks, so clearing and result must both happen
    // inside it.
    Rig.Director.Abandon();
    ExpectCleared();
    ASSERT_EQ(Results.size(), 1u);
    EXPECT_EQ(Results[0].Outcome(), NightOutcome::Abandoned);
    EXPECT_EQ(Results[0].HousesStanding(), 7);
}

TEST_F(Night, IsReplacedWithoutAResultEvenFromInsideAnEnemysUpdate) {
    Begin({Bo::BoEffect::LegbaCrossroads, Bo::BoEffect::DanTrail});
    Rig.Guardian.Teleport({100, 100});
    const auto bystander = Spawn("Blower", House(1).Position());
    House(0).Lamp().Extinguish();
    const auto thief = Spawn("Thief", House(0).Position());
    // The new night begins while the thief that raised the event is still in its own update, so
    // replacing a night must cope with callers that belong to the old one.
    Rig.Village.OnHouseTaken.Subscribe(*this, [&](Village::House&) { Begin({}, 2); });
    Frames();

    // Both handles must have gone empty: the enemy that set off the change and the one that merely
    // stood by.
    EXPECT_FALSE(bystander || thief);
    EXPECT_EQ(Rig.Director.NightNumber(), 2);
    EXPECT_EQ(Rig.Waves.Spawned(), 0);
    EXPECT_TRUE(Rig.Director.Object().Children().empty());
    EXPECT_EQ(Rig.Guardian.Object().Find<Engine::TrailRenderer>(), nullptr);
    // The full length of the second night: its clock has not lost any time in the frame that began
    // it.
    EXPECT_EQ(Rig.Clock.Remaining(), 132);

    Flick({1, 0}, SpinTiming::Perfect);
    AwaitResult();
    EXPECT_THAT(Outcomes, ElementsAre(NightOutcome::Survived));
    EXPECT_EQ(Results[0].PerfectSpins(), 1);
    // The house taken in the replaced night does not count against this one.
    EXPECT_EQ(Results[0].HousesStanding(), 7);
}

TEST_F(Night, IsDroppedForAPreviewOfTheFirstNight) {
    Definition.SpawnTable = {{Enemy("OwlShadow"), 1, 1}};
    Rig.Director.BeginNight(Definition, 1);
    // Kept for comparison: the preview, called while night 3 is running, has to show the layout of
    // night 1 again.
    const auto firstLayout = Rig.Village.Layout().HousePositions();
    Begin({Bo::BoEffect::GouForge, Bo::BoEffect::SakpataEarth}, 3);
    ASSERT_TRUE(Until([&] { return Rig.Waves.Alive() > 0; }));

    Rig.Director.Preview(&Definition);
    Seconds(30);
    ExpectCleared();
    EXPECT_TRUE(Outcomes.empty());
    EXPECT_EQ(Rig.Village.Layout().HousePositions(), firstLayout);
    EXPECT_EQ(Rig.Drum.Mode(), Core::DrumMode::Ambient);
    EXPECT_EQ(Rig.Drum.BeatsPerMinute(), 70);
    EXPECT_EQ(Rig.Cords.Remaining(), 3);
    EXPECT_EQ(Rig.Guardian.Modifiers(), Guardian::GuardianModifiers::None);
}

TEST_F(Night, LosesItsPendingResultToWhateverComesNext) {
    for (const bool preview : {true, false}) {
        Begin();
        // Taking every house decides the outcome at once, but the result of a lost village comes
        // 1.4 seconds later. One second on it is still pending, and the preview or new night must
        // drop it.
        for (Village::House* house : Rig.Village.Houses())
            house->Take();
        Seconds(1);
        if (preview)
            Rig.Director.Preview(&Definition);
        else
            Begin();
        Seconds(5);
    }
    // One outcome for each pass of the loop, and no result from either.
    EXPECT_EQ(Outcomes.size(), 2u);
    EXPECT_TRUE(Results.empty());
}

TEST_F(Night, CombinesTalismansWithTraitsAndRefusesNoVillage) {
    const Bo::BoLoadout loadout{Bo::BoEffect::SakpataEarth, Bo::BoEffect::GouForge};
    // Night -3 is raised to 1. Of the five cords, three are the usual number, one is the trait's
    // and one comes from the talismans, which also multiply the aura: 2 x 1.3 = 2.6.
    Rig.Director.BeginNight(NightSetup(&Definition, -3, 1, loadout, {.Aura = 2, .ExtraCords = 1}));
    EXPECT_EQ(Rig.Director.NightNumber(), 1);
    EXPECT_EQ(Rig.Cords.Remaining(), 5);
    EXPECT_FLOAT_EQ(Rig.Guardian.Modifiers().AuraMultiplier, 2.6f);

    const Tests::LogWatch refusal("Aucune définition de village pour commencer la nuit.");
    // A setup without a village is refused with one log message and leaves the running night and
    // its village as they were.
    Rig.Director.BeginNight(NightSetup(nullptr, 4, 1));
    EXPECT_EQ(refusal.Count(), 1u);
    EXPECT_EQ(Rig.Director.Village(), &Definition);
    EXPECT_TRUE(Rig.Director.IsRunning());
}

TEST(NightRig, BeginsANightByItselfOnlyWhenAsked) {
    const Village::VillageDefinition village;
    // A night number of 0 becomes 1. Without a village nothing runs even when asked, yet the
    // number 3 is still kept.
    const struct {
        const Village::VillageDefinition* Village;
        int Night;
        bool BeginOnStart;
        bool Runs;
        int RunsNight;
    } cases[] = {{&village, 2, false, false, 2},
                 {&village, 2, true, true, 2},
                 {&village, 0, true, true, 1},
                 {nullptr, 3, true, false, 3}};
    for (const auto& asked : cases) {
        Tests::Stage stage;
        const NightRig rig = NightRig::Create(stage.Scene(), asked.Village, asked.Night, asked.BeginOnStart);
        stage.Frames();
        EXPECT_EQ(rig.Director.IsRunning(), asked.Runs);
        EXPECT_EQ(rig.Director.NightNumber(), asked.RunsNight);
    }
}

}
}
