/*
 * Checks the mixer's clock and output against a simulated sound device, without waiting for real
 * time. A test moves the wall clock on with RunFor, which calls Mix whenever a buffer falls due,
 * at a rate and jitter of the device's own, and notes the samples where sound begins. What the
 * mixer says about time is then compared with what the device has played by that moment.
 */
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Base/Random.h"

#include <gmock/gmock.h>

namespace Engine {

namespace {

/// A mixer on a clock turned by hand, with a device that calls it early or late.
struct SimulatedDevice {
    // Seconds of sound played per second on the wall. At 1.005 the device gains 0.6 s in two
    // minutes, so a clock that merely copied the wall would drift far out of the 2 ms allowed
    // below.
    double Rate = 1.005;
    double Jitter = 0.005;
    double StartsAt = 0;
    Random Chance{1};

    // Stands before Mixer because members are initialised in this order and the mixer's clock
    // reads it. That clock holds `this`, so a device must stay where it was built.
    double Wall = 0;
    AudioMixer Mixer{[this] { return Wall; }};
    std::array<float, 1024> Buffer{};
    int Callbacks = 0;
    double Lateness = 0;
    std::vector<std::int64_t> Onsets; ///< The device's samples where the output rises from silence.

    float Last = 0;

    // In the device's seconds, not the wall's, and negative until StartsAt.
    double Played() const { return (Wall - StartsAt) * Rate; }

    void RunFor(double seconds) {
        const double end = Wall + seconds;
        while (true) {
            // Due times are counted from StartsAt and not from the previous call, so the lateness
            // of one callback does not add up over the run.
            const double due = StartsAt + Callbacks * 1024.0 / AudioClip::SampleRate / Rate + Lateness;
            if (due > end)
                break;
            // A negative lateness can put the due time before the present, and the wall must not
            // run back.
            Wall = std::max(Wall, due);
            Mixer.Mix(Buffer);
            // Last stands in for the sample before the first one, so that a sound which crosses
            // from one buffer into the next counts as one onset.
            for (std::size_t i = 0; i < Buffer.size(); ++i)
                if (Buffer[i] != 0 && (i > 0 ? Buffer[i - 1] : Last) == 0)
                    Onsets.push_back(std::int64_t{Callbacks} * 1024 + static_cast<std::int64_t>(i));
            Last = Buffer.back();
            ++Callbacks;
            Lateness = Chance.Range(-1, 1) * Jitter;
        }
        Wall = end;
    }
};

SharedClip Constant(float level, std::size_t samples) {
    return std::make_shared<AudioClip>(AudioClip{"constant", std::vector<float>(samples, level)});
}

}

TEST(AudioClock, StaysWithinTwoMillisecondsOfAFastJitteryDeviceAndNeverRunsBack) {
    for (int seed = 0; seed < 10; ++seed) {
        SimulatedDevice device{.StartsAt = 0.01 * seed, .Chance = Random(seed)};
        double previous = 0;
        double worst = 0;
        while (device.Wall < 120) {
            device.RunFor(1.0 / 60);
            const double now = device.Mixer.Now();
            ASSERT_GT(now, previous);
            previous = now;
            // The first eight seconds are left to the clock to settle on the device's rate.
            if (device.Wall > 8)
                worst = std::max(worst, std::abs(now - device.Played()));
        }
        EXPECT_LT(worst, 0.002) << "seed " << seed;
    }
}

TEST(AudioClock, KeepsItsPaceWithNoDeviceAndThroughALateStartOrAStall) {
    SimulatedDevice device{.Rate = 1, .StartsAt = 3};
    double previous = 0;
    for (int frame = 0; frame < 1200; ++frame) {
        // Frame 600 begins at 12 s. Moving the start by two seconds puts off all later callbacks
        // by as much, which is a stall.
        if (frame == 600)
            device.StartsAt += 2;
        device.RunFor(0.02);
        const double now = device.Mixer.Now();
        ASSERT_NEAR(now - previous, 0.02, 0.0011) << "frame " << frame;
        previous = now;
    }
}

TEST(AudioMixer, APauseHoldsTheClockAndTheSoundsThatDoNotIgnoreIt) {
    SimulatedDevice device;
    device.RunFor(10);
    device.Mixer.Play(Constant(0.5f, 4096), 0.5f, false);
    device.Mixer.Play(Constant(0.125f, 1024), 1, true);
    device.Mixer.SetPaused(true);
    const double held = device.Mixer.Now();

    device.Mixer.Mix(device.Buffer);
    // This buffer was taken outside RunFor and has to be counted by hand to keep the schedule
    // right. It also uses up the whole 1024-sample sound that ignores the pause.
    ++device.Callbacks;
    EXPECT_EQ(device.Buffer[0], 0.125f);
    device.RunFor(5);
    EXPECT_EQ(device.Mixer.Now(), held);

    device.Mixer.SetPaused(false);
    device.RunFor(0.05);
    // 0.5 at half volume, with nothing left of the other sound.
    EXPECT_EQ(device.Buffer[0], 0.25f);
    EXPECT_NEAR(device.Mixer.Now(), held + 0.05, 0.002);
}

TEST(AudioMixer, ASoundHandedInAheadStartsOnTheSampleThatPlaysWhenTheClockReachesItsTime) {
    // A device that starts late, calls early or late, runs fast, and a pause: the clock and the samples part ways.
    SimulatedDevice device{.StartsAt = 0.7};
    device.Mixer.AttachDevice(1024);
    device.RunFor(10);
    device.Mixer.SetPaused(true);
    device.RunFor(1.3);
    device.Mixer.SetPaused(false);
    device.RunFor(3);
    for (int sound = 0; sound < 8; ++sound) {
        const double at = device.Mixer.Now() + 0.05 + 0.0123 * sound;
        ASSERT_GE(at, device.Mixer.EarliestStart());
        // At 100 samples the sound is over long before the next one, so each adds exactly one
        // onset.
        device.Mixer.PlayAt(Constant(0.5f, 100), 1, at, nullptr);
        double reachedAt = 0; // on the wall
        double played = 0;
        // A `played` of zero means that the clock has not reached `at` yet. Steps of 0.1 ms keep
        // the reading fine enough for the 2 ms tolerance.
        while (device.Mixer.Now() < at || played == 0) {
            device.RunFor(0.0001);
            if (played == 0 && device.Mixer.Now() >= at) {
                reachedAt = device.Wall;
                played = device.Played();
            }
        }
        device.RunFor(0.1);
        ASSERT_THAT(device.Onsets, testing::SizeIs(sound + 1));
        const double onset = static_cast<double>(device.Onsets.back()) / AudioClip::SampleRate;
        EXPECT_NEAR(onset, played, 0.002) << "sound " << sound << ", reached at " << reachedAt;
    }
}

TEST(AudioMixer, OverlappingSoundsGrowLouderWithoutClipping) {
    SimulatedDevice device;
    float previous = 0;
    for (int voices = 1; voices <= 20; ++voices) {
        // Simply added up, twenty voices would reach 10. Each clip outlasts the 20 buffers mixed
        // here, so no voice drops out on the way.
        device.Mixer.Play(Constant(0.5f, 100000), 1, false);
        device.Mixer.Mix(device.Buffer);
        EXPECT_GT(device.Buffer[0], previous);
        EXPECT_LT(device.Buffer[0], 1);
        previous = device.Buffer[0];
    }
}

}
