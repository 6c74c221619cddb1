#include "Engine/Audio/AudioSource.h"
#include "Scripts/Core/DrumConductor.h"
#include "Scripts/Core/Music/RhythmLibrary.h"
#include "Tests/Support/Stage.h"

#include <gmock/gmock.h>

#include <set>

namespace Kovalune::Core {
namespace {

using namespace Music;
using namespace testing;

TEST(Rhythm, AScoreGivesEachStepItsGainAndRepeats) {
    const RhythmTrack track(SoundId::Gong, "X.ox", 1, 0);
    std::vector<float> gains;
    for (int step = 0; step < 6; ++step)
        gains.push_back(track.StepGain(step));
    EXPECT_THAT(gains, ElementsAre(1.25f, 0, 0.45f, 1, 1.25f, 0));
}

TEST(Rhythm, MistakesAreNamed) {
    const auto track = [](const char* score) { return RhythmTrack(SoundId::Gong, score, 1, 0); };
    EXPECT_THAT([&] { track(""); }, ThrowsMessage<std::invalid_argument>("Une voix doit avoir une partition."));
    EXPECT_THAT([&] { track("x.é"); }, ThrowsMessage<std::invalid_argument>("Caractère de partition inconnu : « é »."));
    EXPECT_THROW(track("xO"), std::invalid_argument);
    EXPECT_THROW(RhythmPattern("a", "", "", 5, {}), std::out_of_range);
    EXPECT_THAT([&] { RhythmPattern("a", "", "", 3, {track("x...x...x...x...")}); },
                ThrowsMessage<std::invalid_argument>("Rythme a : une voix de 16 pas pour une mesure de 12."));
}

TEST(Rhythm, AnUnknownIdFallsBackOnTheZanvis) {
    EXPECT_EQ(RhythmLibrary::All().size(), 9u);
    for (const RhythmPattern& pattern : RhythmLibrary::All())
        EXPECT_EQ(&RhythmLibrary::Find(pattern.Id()), &pattern);
    for (const char* id : {"", "Gansou", "valse"})
        EXPECT_EQ(RhythmLibrary::Find(id).Id(), "zanvi");
}

TEST(BeatClock, MeasuresToTheNearestBeatWithTiesToTheEvenOne) {
    const BeatClock clock(10, 120);
    EXPECT_DOUBLE_EQ(clock.SecondsToNearestBeat(11.625), 0.125);
    EXPECT_DOUBLE_EQ(clock.SecondsToNearestBeat(11.75), -0.25);
    EXPECT_DOUBLE_EQ(clock.SecondsToNearestBeat(12.25), 0.25);

    EXPECT_EQ(clock.BeatIndex(9.875), -1);
    EXPECT_DOUBLE_EQ(clock.Phase(9.875), 0.75);
    EXPECT_DOUBLE_EQ(clock.NextBeatTime(9.875), 10);
}

class DrumTest : public Test, public Tests::Stage {
protected:
    DrumTest() {
        Drum.OnBeat.Subscribe(Drum, [this](int beat) { Beats.push_back(beat); });
    }

    DrumConductor& MakeDrum() {
        Engine::Object& object = Scene().Create("Tambour");
        object.Add<Engine::AudioSource>();
        return object.Add<DrumConductor>();
    }

    void Begin(float tempo, DrumMode mode = DrumMode::Night) {
        Drum.Begin(tempo, RhythmLibrary::Find(RhythmLibrary::Gansou), mode);
    }

    void OneFrameOf(double seconds) {
        Host().SetFrameSeconds(seconds);
        Frames();
        Host().SetFrameSeconds(1.0 / 60);
    }

    /// The names of the sounds heard since the last call.
    std::set<std::string> TakeVoices() {
        std::set<std::string> names;
        for (const auto& sound : std::exchange(Host().Sounds(), {}))
            names.insert(sound.Clip->Name);
        return names;
    }

    DrumConductor& Drum = MakeDrum();
    std::vector<int> Beats;
};

TEST_F(DrumTest, BeginsAfterALeadInAndCountsBeatsAcrossBars) {
    Begin(120);
    Seconds(0.08);
    EXPECT_THAT(Host().Sounds(), IsEmpty());

    Seconds(2.6);
    EXPECT_THAT(Beats, ElementsAre(0, 1, 2, 3, 4, 5));
    EXPECT_NEAR(Host().Sounds().front().At, 0.1, 0.02);
    EXPECT_FLOAT_EQ(Host().Sounds().front().Gain, 1.25f * 0.9f);
}

TEST_F(DrumTest, VoicesJoinWithTheIntensityAndAllPlayWhenAmbient) {
    Begin(120);
    Seconds(2);
    EXPECT_THAT(TakeVoices(), UnorderedElementsAre("Gansou", "Ferraille"));

    Drum.SetIntensity(0.5f);
    Seconds(2);
    EXPECT_THAT(TakeVoices(), UnorderedElementsAre("Gansou", "Ferraille", "TambourGrave", "TambourAigu"));

    Begin(120, DrumMode::Ambient);
    EXPECT_EQ(Drum.Intensity(), 0);
    Seconds(2);
    EXPECT_THAT(TakeVoices(), SizeIs(5));
}

TEST_F(DrumTest, TheHeartbeatIsOneLowDrumStrongThenWeak) {
    Begin(120, DrumMode::Heartbeat);
    Drum.SetVolume(0.5f);
    Seconds(2);
    std::vector<float> gains;
    for (const auto& sound : Host().Sounds())
        gains.push_back(sound.Gain);
    EXPECT_THAT(gains, ElementsAre(0.45f, 0.3f, 0.45f, 0.3f));
    EXPECT_THAT(TakeVoices(), ElementsAre("TambourGrave"));
}

TEST_F(DrumTest, ASlowFramePlaysOnlyItsNewestStep) {
    Begin(100); // a step every 0.2 s
    Seconds(1.15);
    Host().Sounds().clear();
    OneFrameOf(0.6); // from step 5 to step 8
    EXPECT_THAT(Beats, ElementsAre(0, 1));
    EXPECT_THAT(Host().Sounds(), SizeIs(1));
}

TEST_F(DrumTest, AChangeOfTempoKeepsThePlaceInTheBeat) {
    Begin(100);
    Seconds(1); // beat 1.5
    Drum.SetTempo(120);
    EXPECT_NEAR(Drum.Phase(), 0.5, 1e-3);
    Seconds(0.23);
    EXPECT_THAT(Beats, ElementsAre(0, 1));
    Seconds(0.04);
    EXPECT_THAT(Beats, ElementsAre(0, 1, 2));

    EXPECT_THROW(Drum.SetTempo(0), std::invalid_argument);
    EXPECT_EQ(Drum.BeatsPerMinute(), 120);
}

TEST_F(DrumTest, SubdivisionsCountAsBeatsForJudgingOnly) {
    Begin(120);
    Seconds(0.3);
    EXPECT_NEAR(Drum.SecondsToNearestBeat(), 0.2, 1e-3);
    Drum.SetSubdivision(2);
    EXPECT_NEAR(Drum.SecondsToNearestBeat(), -0.05, 1e-3);
    EXPECT_NEAR(Drum.Phase(), 0.4, 1e-3);
    Drum.SetSubdivision(0);
    EXPECT_NEAR(Drum.SecondsToNearestBeat(), 0.2, 1e-3);
}

TEST_F(DrumTest, MutedItStillCountsButPausedOrStoppedItDoesNot) {
    Drum.SetVolume(0);
    Begin(120);
    Seconds(1);
    EXPECT_THAT(Beats, SizeIs(2));

    Drum.SetVolume(1);
    Scene().Time().SetScale(0);
    Seconds(1);
    Drum.Stop();
    Scene().Time().SetScale(1);
    Seconds(1);
    EXPECT_THAT(Beats, SizeIs(2));
    EXPECT_THAT(Host().Sounds(), IsEmpty());
    EXPECT_EQ(Drum.Phase(), 0);
    EXPECT_TRUE(std::isinf(Drum.SecondsToNearestBeat()));
}

}
}
