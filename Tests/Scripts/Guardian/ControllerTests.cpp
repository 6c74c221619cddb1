/*
 * Checks how the guardian moves, dashes, bounces and is stunned under a simulated finger, and how
 * its dashes are graded against the drum. One fixture writes state changes and dashes into a
 * single list of words, so tests can compare their order. The other listens to a drum that really
 * sounds, and compares the moment the finger lifts with the first sample in the host's audio
 * output. Time moves only when a test runs frames or seconds, so each wait is part of what is
 * tested.
 */
#include "Engine/Audio/AudioSource.h"
#include "Tests/Scripts/Guardian/GuardianStage.h"

namespace Kovalune::Guardian {
namespace {

using namespace testing;
using Engine::Vec2;

class ControllerTest : public GuardianStage {
protected:
    ControllerTest() {
        Controller.OnStateChanged.Subscribe(Controller, [this](SpinState state) {
            // The state's number picks the word, so the words must stand in the order of the
            // SpinState values.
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
    // Three seconds are enough to arrive and fall asleep. Arriving is not an event: only the
    // change of state is recorded.
    Seconds(3);
    EXPECT_NEAR(glm::distance(Controller.Position(), {3, -2}), 0, 0.01);
    EXPECT_THAT(Events, ElementsAre("dormant"));
    EXPECT_EQ(Controller.AuraRadius(), 0);
}

TEST_F(ControllerTest, TopSpeedFollowsModifiersAndSlowsAndItBrakesOnRelease) {
    Controller.ApplyModifiers({.SpeedMultiplier = 1.5f});
    // The point is far away, so the guardian is still at top speed at each check and not braking
    // to arrive. The multiplier of 1.5 gives 21, so the plain top speed is 14.
    Hold({0, 90});
    Seconds(0.5);
    EXPECT_NEAR(Controller.Velocity().y, 21, 0.01);

    Controller.ApplySlow(0.5f, 1);
    // Two slows overlap. At 0.9 s the speed is 21 * 0.2 = 4.2, although the shorter slow was asked
    // for 0.1 s only, so they do not simply expire one by one. Half a second later both are over
    // and the speed is back at 21.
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
    // The aura is 3 while awake and 6 in trance with the multiplier of 2, so it doubles when the
    // trance comes. The wall stops the guardian, but its spin goes on charging.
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
        // Read after the wall has been met. A bouncy wall sends the dash of 22 back at 95 percent,
        // which is -20.9; a plain one stops it.
        EXPECT_NEAR(Controller.Velocity().x, bouncy ? -22 * 0.95 : 0, 0.1);
        // Lets the cooldown run out, because the teleport at the start of the next round does not
        // reset it.
        Seconds(0.2);
    }
}

TEST_F(ControllerTest, ADashIgnoresTheFingerAndHasACooldownThatATeleportKeeps) {
    Controller.ApplyModifiers({.DashSpeedMultiplier = 2});
    Hold({-20, 0});
    FlickRight();
    Seconds(0.12);
    // The finger pulls to the left, yet the dash keeps its full 22 * 2 = 44 to the right.
    EXPECT_EQ(Controller.Velocity(), Vec2(44, 0));

    Controller.Teleport({5, 5});
    EXPECT_FALSE(Controller.IsDashing());
    // The flick 0.22 s after the first one is refused, and the one at 0.27 s is accepted, so the
    // cooldown ends between the two.
    Seconds(0.1);
    FlickRight();
    EXPECT_THAT(Events, ElementsAre("dash"));
    Seconds(0.05);
    FlickRight();
    EXPECT_THAT(Events, ElementsAre("dash", "dash"));
}

TEST_F(ControllerTest, ADashIsPerfectWithinTheWindowOnEitherSideOfTheBeat) {
    // The cases lie 5 ms from the edges of the window, so frames must be as short as that to tell
    // them apart.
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
        // The drum's second beat falls 1.1 s after its start. A lateness of -0.095 flicks at 1.005
        // s, just outside the plain window of about 0.09; the bonus of 0.04 widens it to about
        // 0.13, which lets 0.125 in and keeps 0.135 out.
        Seconds(1.1 + flick.Late);
        FlickRight();
        EXPECT_EQ(Events.back(), flick.Grade) << flick.Late;
    }
    EXPECT_THROW(Controller.ApplyModifiers({.PerfectWindowBonus = -1}), std::invalid_argument);
}

/// A drum that is heard, on a sound card whose buffers last 23 ms.
class HeardBeatTest : public GuardianStage {
protected:
    static constexpr double FrameSeconds = 1.0 / 60;

    HeardBeatTest() : GuardianStage({.AudioBufferFrames = 1024}) {
        // Takes the place of the silent drum that the base fixture bound, so that dashes are
        // judged by the one that is heard.
        Controller.Bind(Touch, HeardDrum);
        Controller.OnDash.Subscribe(Controller, [this](Core::Flick, SpinTiming timing) {
            // Notes how far the drum itself thinks the dash was from a beat, together with the
            // grade.
            Judged.emplace_back(HeardDrum.SecondsToNearestBeat(), timing);
        });
    }

    /// Swipes to the right, and lifts the finger in a frame that begins at that time on the host's clock.
    void ReleaseAt(double at) {
        constexpr double SwipeSeconds = 0.1;
        constexpr float StepPerFrame = 0.3f; // world units: 18 a second
        // Idles until just enough time is left for the swipe and one more frame.
        while (Host().Seconds() + SwipeSeconds + FrameSeconds < at)
            Frames();
        Vec2 finger{};
        Hold(finger);
        Frames();
        while (Host().Seconds() + FrameSeconds < at) {
            finger.x += StepPerFrame;
            Host().Controls().MovePointer(Camera.WorldToScreen(finger));
            Frames();
        }
        Host().Controls().Release();
        // Less than a frame, or just one, is left at this point. The step is cut to that length,
        // so the clock lands exactly on the wanted time; whole frames could miss it by up to 17
        // ms.
        Host().SetFrameSeconds(at - Host().Seconds());
        Frames();
        Host().SetFrameSeconds(FrameSeconds);
    }

    /// When the player hears the first sound at or after that time on the audio clock, found in the card's output.
    double HeardOnset(double after) {
        const std::vector<float>& output = Host().AudioOutput();
        for (auto i = static_cast<std::size_t>(after * Engine::AudioClip::SampleRate); i < output.size(); ++i)
            if (output[i] != 0)
                return static_cast<double>(i) / Engine::AudioClip::SampleRate + Host().OutputLatency();
        // An output without sound gives infinity, which fails the caller's comparison.
        return Engine::Infinity;
    }

    // The lambda runs while the members are being built, so the drum is ready when the constructor
    // binds it. The audio source is what makes this drum heard.
    Core::DrumConductor& HeardDrum = [this]() -> Core::DrumConductor& {
        Engine::Object& object = Scene().Create("Tambour entendu");
        object.Add<Engine::AudioSource>();
        return object.Add<Core::DrumConductor>();
    }();
    std::vector<std::pair<double, SpinTiming>> Judged;
};

TEST_F(HeardBeatTest, AReleaseOnTheHeardBeatIsJudgedOnTheCentreOfTheWindow) {
    HeardDrum.Begin(60, Core::Music::RhythmLibrary::Find(""), Core::DrumMode::Heartbeat); // a low drum each second
    Seconds(1);
    // The window reaches 0.09 s on each side of the beat, so the releases fall on its centre and 1
    // ms inside and outside both edges.
    const struct {
        double Late;
        SpinTiming Grade;
    } releases[] = {{0, SpinTiming::Perfect},
                    {-0.089, SpinTiming::Perfect},
                    {0.089, SpinTiming::Perfect},
                    {-0.091, SpinTiming::Normal},
                    {0.091, SpinTiming::Normal}};
    for (const auto& release : releases) {
        // A beat is heard when the heard clock reaches it; the host's clock is the card's. The swipe needs time.
        double beat = HeardDrum.HeardNow() + (1 - HeardDrum.Phase()) * HeardDrum.SecondsPerBeat();
        // A beat this close might not leave time for the swipe, above all for an early release, so
        // the next one is taken.
        if (beat - HeardDrum.HeardNow() < 0.3)
            beat += HeardDrum.SecondsPerBeat();
        // The two clocks do not show the same time, so the wait until the beat is measured on the
        // heard clock and added to the host's.
        const double releasedAt = Host().Seconds() + beat - HeardDrum.HeardNow() + release.Late;
        ReleaseAt(releasedAt);
        Seconds(0.2);
        const double heard = HeardOnset(beat - 0.05);
        EXPECT_NEAR(releasedAt - heard, release.Late, 1e-4) << "the drum was not heard on its beat";
        // The address of the case minus the start of the array is its index, so each release must
        // have caused one dash and no more.
        ASSERT_THAT(Judged, SizeIs(&release - releases + 1));
        EXPECT_NEAR(Judged.back().first, release.Late, 0.005) << release.Late;
        EXPECT_EQ(Judged.back().second, release.Grade) << release.Late;
        Seconds(0.5);
    }
}

TEST_F(ControllerTest, APerfectDashAnnouncesItsTranceFirstAndOnlyOnce) {
    StartDrum();
    // Half beats count as well now. The second flick comes half a second after the first and is
    // perfect too; it adds no second "trance" because the first still lasts.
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
    // The shorter stun must not cut the longer one: at 0.9 s the guardian is still deaf to the
    // finger and to flicks.
    Controller.Stun(0.1f);
    EXPECT_FALSE(Controller.IsDashing());

    Hold({0, 50});
    Seconds(0.9);
    FlickRight();
    EXPECT_THAT(Events, Contains("dash").Times(1));
    EXPECT_EQ(Controller.Velocity().y, 0);
    // A push still moves a stunned guardian. Once the stun ends, the finger turns that -2 back
    // into an upward speed.
    Controller.Push({0, -2});
    EXPECT_EQ(Controller.Velocity().y, -2);
    Seconds(0.3);
    EXPECT_GT(Controller.Velocity().y, 5);
}

}
}
