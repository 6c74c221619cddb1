/*
 * Plays nights with a chosen spawn table and checks when enemies come, which kinds and how many.
 * The fixture subscribes once, in its constructor, and its notes are filled during whichever night
 * is running. Play empties the notes and runs a night to its end, while SetSteadyRate makes the
 * rate constant so that expected counts can be worked out by hand.
 */
#include "Scripts/Enemies/MotherShadow.h"
#include "Tests/Support/Night/NightStage.h"

#include <gmock/gmock.h>

namespace Kovalune::Enemies {
namespace {

using testing::Each;
using testing::ElementsAre;

/// Enemies are noted as they come, and sent away before they can change the night.
class Waves : public testing::Test, public Tests::NightStage {
protected:
    Waves() {
        Rig.Drum.OnBeat.Subscribe(*this, [this](int beat) { Beat = beat; });
        Rig.Waves.OnEnemySpawned.Subscribe(*this, [this](EnemyBase& enemy) {
            Names.push_back(enemy.Object().Name());
            Arrivals.push_back(
                fmt::format("{} {} {:.2f} {:.2f}", Beat, Names.back(), enemy.Position().x, enemy.Position().y));
            // Comes last, after the name and place have been read from the living enemy.
            enemy.Dispel();
        });
    }

    // Notes from an earlier night are dropped first, so a test may play several nights and judge
    // each alone. A night still running at the limit of 300 fails.
    void Play(int nightNumber) {
        Names.clear();
        Arrivals.clear();
        Begin({}, nightNumber);
        EXPECT_TRUE(Until([&] { return !Rig.Director.IsRunning(); }, 300));
    }

    // Start and end rates are equal and nothing grows with the night's number, so a rate of 3
    // means three enemies a beat on the first night as on the third.
    void SetSteadyRate(float enemiesPerBeat) {
        Definition.SpawnRateStart = Definition.SpawnRateEnd = enemiesPerBeat;
        Definition.FirstNightRate = 1;
        Definition.SpawnRatePerNight = Definition.SecondsPerNight = 0;
        Definition.NightSeconds = 20;
    }

    int Beat = 0;
    std::vector<std::string> Names;
    std::vector<std::string> Arrivals;
};

// Ranked nights are compared between devices, so every device must give this beat, kind and place.
TEST_F(Waves, ComeInAPinnedSequence) {
    Definition.NightSeconds = 12;
    Definition.SecondsPerNight = 1;
    Definition.SpawnTable = {{Enemy("OwlShadow"), 4, 1}, {Enemy("Blower"), 3, 1}, {Enemy("Thief"), 2, 2}};
    Definition.BossPrefab = Enemy("MotherShadow");
    Definition.BossFromNight = 3;
    // The second round must give the same list, which shows that nothing left by the first night
    // shifts the draw.
    for (int replay = 0; replay < 2; ++replay) {
        Play(3);
        EXPECT_THAT(Arrivals,
                    ElementsAre("7 Souffleur 5.92 -3.17", "11 Ombre de hibou -4.44 -8.27", "15 Souffleur 5.92 -7.64",
                                "18 Ombre mère -6.05 -4.00", "19 Souffleur 3.53 -8.27", "22 Souffleur -2.68 8.23",
                                "24 Ombre de hibou -6.05 -5.31"));
    }
}

TEST_F(Waves, CarryTheFractionOfAnEnemyToTheNextBeat) {
    SetSteadyRate(2.25f);
    Definition.SpawnTable = {{Enemy("OwlShadow"), 1, 1}};
    Begin();
    std::vector<int> spawned;
    // By the time this is called the beat's enemies are already counted: the first note is 2, not
    // 0.
    Rig.Drum.OnBeat.Subscribe(*this, [&](int) { spawned.push_back(Rig.Waves.Spawned()); });
    ASSERT_TRUE(Until([&] { return spawned.size() == 4; }));
    // The sums after each beat are 2.25, 4.5, 6.75 and 9. Whole enemies are sent and the rest is
    // carried, so the fourth beat brings three.
    EXPECT_THAT(spawned, ElementsAre(2, 4, 6, 9));
}

TEST_F(Waves, NeverDrawAnEntryWithoutWeightOrBeforeItsNight) {
    SetSteadyRate(3);
    // After the prefab come its weight and the first night it may appear. On night 1 the blower
    // alone is allowed, but its weight of 0 leaves nothing to draw.
    Definition.SpawnTable = {{Enemy("Blower"), 0, 1}, {Enemy("Thief"), 1, 2}, {Enemy("OwlShadow"), 5, 3}};
    Play(1);
    EXPECT_TRUE(Names.empty());
    Play(2);
    EXPECT_GT(Names.size(), 50u);
    EXPECT_THAT(Names, Each("Voleur"));
    Play(3);
    // Weights 5 and 1 make about five owls to a thief; asking for more than two leaves room for
    // chance.
    EXPECT_GT(std::ranges::count(Names, "Ombre de hibou"), 2 * std::ranges::count(Names, "Voleur"));
    EXPECT_EQ(std::ranges::count(Names, "Souffleur"), 0);
}

TEST_F(Waves, BringTheBossOnceLateInHerNights) {
    // With no ordinary enemies, the boss has to come by a path that does not depend on the spawn
    // rate.
    SetSteadyRate(0);
    Definition.BossPrefab = Enemy("MotherShadow");
    std::vector<float> arrivedAt;
    Rig.Waves.OnBossArrived.Subscribe(*this, [&](MotherShadow&) { arrivedAt.push_back(Rig.Clock.Progress()); });
    Play(7);
    EXPECT_TRUE(arrivedAt.empty());
    Play(8);
    // A single element also proves that she comes once, between 0.70 and 0.73 of the night.
    EXPECT_THAT(arrivedAt, ElementsAre(testing::FloatNear(0.715f, 0.015f)));
}

TEST_F(Waves, StopAtOnceWhenASpawnEndsTheNight) {
    SetSteadyRate(5);
    Definition.SpawnTable = {{Enemy("OwlShadow"), 1, 1}};
    // Runs in addition to the fixture's own subscriber. Five enemies are due on a beat, but the
    // first one ends the night and the other four must not follow.
    Rig.Waves.OnEnemySpawned.Subscribe(*this, [this](EnemyBase&) { Rig.Director.Abandon(); });
    Play(1);
    EXPECT_EQ(Rig.Waves.Spawned(), 1);
}

}
}
