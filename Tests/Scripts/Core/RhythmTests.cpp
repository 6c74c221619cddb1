/*
 * Tests the drum from its written scores up to the samples that leave the sound card. The first
 * tests are plain arithmetic on scores, patterns and BeatClock. DrumTest then runs a conductor
 * frame by frame and reads the list of sounds the host was asked to play, with their start times
 * and gains. DrumOnACard goes further and looks for clicks in the rendered output, which shows
 * what was really heard. Expected times count from Begin and include its lead-in of 0.1 s.
 */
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
    // The score has four steps, so step 4 reads the first sign again: 1.25 for X, 0 for a dot,
    // 0.45 for o and 1 for x.
    EXPECT_THAT(gains, ElementsAre(1.25f, 0, 0.45f, 1, 1.25f, 0));
}

TEST(Rhythm, MistakesAreNamed) {
    const auto track = [](const char* score) { return RhythmTrack(SoundId::Gong, score, 1, 0); };
    EXPECT_THAT([&] { track(""); }, ThrowsMessage<std::invalid_argument>("Une voix doit avoir une partition."));
    // The letter takes more than one byte in UTF-8, and the message must quote it whole.
    EXPECT_THAT([&] { track("x.é"); }, ThrowsMessage<std::invalid_argument>("Caractère de partition inconnu : « é »."));
    // Signs depend on their case: x has a capital form, o has none.
    EXPECT_THROW(track("xO"), std::invalid_argument);
    EXPECT_THROW(RhythmPattern("a", "", "", 5, {}), std::out_of_range);
    EXPECT_THAT([&] { RhythmPattern("a", "", "", 3, {track("x...x...x...x...")}); },
                ThrowsMessage<std::invalid_argument>("Rythme a : une voix de 16 pas pour une mesure de 12."));
}

TEST(Rhythm, AnUnknownIdFallsBackOnTheZanvis) {
    EXPECT_EQ(RhythmLibrary::All().size(), 9u);
    // Comparing addresses proves that Find returns the library's own pattern, and that no earlier
    // pattern has the same id.
    for (const RhythmPattern& pattern : RhythmLibrary::All())
        EXPECT_EQ(&RhythmLibrary::Find(pattern.Id()), &pattern);
    for (const char* id : {"", "Gansou", "valse"})
        EXPECT_EQ(RhythmLibrary::Find(id).Id(), "zanvi");
}

TEST(BeatClock, MeasuresToTheNearestBeatWithTiesToTheEvenOne) {
    const BeatClock clock(10, 120);
    // A beat lasts 0.5 s. 11.625 is beat position 3.25, so 0.125 s after beat 3; 11.75 is position
    // 3.5 and goes to beat 4, still to come, hence the minus sign; 12.25 is 4.5 and goes back to
    // beat 4.
    EXPECT_DOUBLE_EQ(clock.SecondsToNearestBeat(11.625), 0.125);
    EXPECT_DOUBLE_EQ(clock.SecondsToNearestBeat(11.75), -0.25);
    EXPECT_DOUBLE_EQ(clock.SecondsToNearestBeat(12.25), 0.25);

    // Before the start the position is -0.25. The index must round down to -1, not towards zero,
    // for the phase to stay between 0 and 1.
    EXPECT_EQ(clock.BeatIndex(9.875), -1);
    EXPECT_DOUBLE_EQ(clock.Phase(9.875), 0.75);
    EXPECT_DOUBLE_EQ(clock.NextBeatTime(9.875), 10);
}

class DrumTest : public Test, public Tests::Stage {
protected:
    DrumTest() {
        Drum.OnBeat.Subscribe(Drum, [this](int beat) { Beats.push_back(beat); });
    }

    // Runs as the initializer of Drum, when the Stage base is built but Beats is not, so it must
    // not touch Beats.
    DrumConductor& MakeDrum() {
        Engine::Object& object = Scene().Create("Tambour");
        object.Add<Engine::AudioSource>();
        return object.Add<DrumConductor>();
    }

    void Begin(float tempo, DrumMode mode = DrumMode::Night) {
        Drum.Begin(tempo, RhythmLibrary::Find(RhythmLibrary::Gansou), mode);
    }

    // Puts the usual frame length back, so that a later call to Seconds runs at 60 frames a second
    // again.
    void OneFrameOf(double seconds) {
        Host().SetFrameSeconds(seconds);
        Frames();
        Host().SetFrameSeconds(1.0 / 60);
    }

    /// The names of the sounds heard since the last call.
    std::set<std::string> TakeVoices() {
        std::set<std::string> names;
        // The exchange empties the host's list, so whatever needs times or gains must read the
        // list before this call. The set then merges repeated strokes of one voice.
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
    EXPECT_THAT(Beats, IsEmpty());
    // Sounds may be queued ahead of their time, but none before the lead-in is over.
    EXPECT_THAT(Host().Sounds(), Each(Field(&Engine::HeadlessHost::PlayedSound::At, Ge(0.1))));

    Seconds(2.6);
    // 2.68 s have passed. Beats fall at 0.1 s and then every 0.5 s, so beat 5 at 2.6 s is the last
    // one reached.
    EXPECT_THAT(Beats, ElementsAre(0, 1, 2, 3, 4, 5));
    EXPECT_DOUBLE_EQ(Host().Sounds().front().At, 0.1);
    // The accent of the score, 1.25, is multiplied by the voice's own gain, 0.9.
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
    // Begin has put the intensity back from 0.5 to 0, so the five voices below come from the mode
    // alone.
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
    // At half volume, 0.45 and 0.3 stand for strokes of 0.9 and 0.6. This list is read before
    // TakeVoices, which clears it.
    EXPECT_THAT(gains, ElementsAre(0.45f, 0.3f, 0.45f, 0.3f));
    EXPECT_THAT(TakeVoices(), ElementsAre("TambourGrave"));
}

TEST_F(DrumTest, AStallPlaysOnlyTheNewestStepItPassedOverAtOnceAndTheDrumGoesOnInTime) {
    Begin(100, DrumMode::Ambient); // a step every 0.2 s
    Seconds(1.15);
    Host().Sounds().clear();
    // The clock goes from 1.15 s to 1.75 s, past step 6 at 1.3 s, step 7 at 1.5 s and step 8 at
    // 1.7 s.
    OneFrameOf(0.6); // from step 5 to step 8
    // With three steps to a beat, step 8 is no beat, so the stall announces none.
    EXPECT_THAT(Beats, ElementsAre(0, 1)) << "beat 2, on step 6, is lost";

    // Step 8, at once: its voices, and those of no other step.
    const double stalledUntil = Drum.Now();
    // A multiset, because two voices could share a name and a gain and both must then be heard.
    std::multiset<std::pair<std::string, float>> expected;
    for (const RhythmTrack& track : RhythmLibrary::Find(RhythmLibrary::Gansou).Tracks())
        if (const float gain = track.StepGain(8); gain > 0)
            expected.emplace(SoundBank::Synthesize(track.Sound())->Name, gain * track.Gain());
    std::multiset<std::pair<std::string, float>> late;
    // Exact equality is meant: the late step starts at the very time the drum's clock shows after
    // the long frame.
    for (const auto& sound : Host().Sounds())
        if (sound.At == stalledUntil)
            late.emplace(sound.Clip->Name, sound.Gain);
    EXPECT_THAT(late, AllOf(Not(IsEmpty()), ContainerEq(expected)));

    Seconds(1);
    std::vector<double> steps;
    // Turns a start time back into a step number, with the lead-in removed; 1.9 s gives step 9.
    for (const auto& sound : Host().Sounds())
        if (sound.At != stalledUntil)
            steps.push_back((sound.At - 0.1) / 0.2);
    EXPECT_THAT(steps, AllOf(Not(IsEmpty()), Each(Gt(8.5))));
    for (const double step : steps)
        EXPECT_NEAR(step, std::round(step), 1e-9);
}

TEST_F(DrumTest, AChangeOfTempoKeepsThePlaceInTheBeat) {
    Begin(100);
    Seconds(1); // beat 1.5
    Drum.SetTempo(120);
    // The position is (1 - 0.1) / 0.6 = 1.5 beats. Half a beat is left, 0.25 s at the new tempo,
    // so beat 2 falls between the two waits below.
    EXPECT_NEAR(Drum.Phase(), 0.5, 1e-3);
    Seconds(0.23);
    EXPECT_THAT(Beats, ElementsAre(0, 1));
    Seconds(0.04);
    EXPECT_THAT(Beats, ElementsAre(0, 1, 2));

    EXPECT_THROW(Drum.SetTempo(0), std::invalid_argument);
    // The refused tempo must leave the former one in force.
    EXPECT_EQ(Drum.BeatsPerMinute(), 120);
}

TEST_F(DrumTest, SubdivisionsCountAsBeatsForJudgingOnly) {
    Begin(120);
    Seconds(0.3);
    // At 0.3 s the last beat was at 0.1 s and the next is at 0.6 s. Split in two, the beat gains a
    // point at 0.35 s, which is 0.05 s ahead.
    EXPECT_NEAR(Drum.SecondsToNearestBeat(), 0.2, 1e-3);
    Drum.SetSubdivision(2);
    EXPECT_NEAR(Drum.SecondsToNearestBeat(), -0.05, 1e-3);
    // The phase still runs over the whole beat: 0.2 s of 0.5 s.
    EXPECT_NEAR(Drum.Phase(), 0.4, 1e-3);
    // Zero counts as no subdivision.
    Drum.SetSubdivision(0);
    EXPECT_NEAR(Drum.SecondsToNearestBeat(), 0.2, 1e-3);
}

TEST_F(DrumTest, MutedItStillCountsButPausedOrStoppedItDoesNot) {
    Drum.SetVolume(0);
    Begin(120);
    Seconds(1);
    EXPECT_THAT(Beats, SizeIs(2));

    // The volume is back before the pause, so the silence checked below cannot be due to muting.
    // Stop comes while time stands still, and letting time run again must not wake the drum.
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

TEST_F(DrumTest, WithNoSoundCardAStepWhoseTimeHasComeIsPlayedOnceAndForAll) {
    // A machine with no sound: no buffer ever starts a sound, so only the clock can tell what has been played.
    Begin(120, DrumMode::Ambient);
    Seconds(20);
    // Collects what was due up to a fixed time. Sorting makes two lists comparable even if sounds
    // of the same time were stored in another order.
    const auto played = [&](double until) {
        std::vector<std::pair<double, const Engine::AudioClip*>> sounds;
        for (const auto& sound : Host().Sounds())
            if (sound.At <= until)
                sounds.emplace_back(sound.At, sound.Clip);
        std::ranges::sort(sounds);
        return sounds;
    };
    const double now = Drum.Now();
    const auto before = played(now);
    // At six steps a second, 20 s hold well over a hundred steps, enough to notice any that are
    // withdrawn or played again.
    ASSERT_THAT(before, SizeIs(Gt(100)));

    Drum.SetTempo(130);
    EXPECT_EQ(played(now), before) << "a new tempo played old steps again";
    Scene().Time().SetScale(0);
    Frames();
    Scene().Time().SetScale(1);
    EXPECT_EQ(played(now), before) << "a pause took back steps that had been played";
    Drum.Stop();
    EXPECT_EQ(played(now), before) << "a stop took back steps that had been played";
}

/// A drum on the stand-in sound card, whose every sound is a click of one sample: the card's output shows each onset
/// exactly.
class DrumOnACard : public Tests::Stage {
public:
    explicit DrumOnACard(int bufferFrames) : Stage({.AudioBufferFrames = bufferFrames}) {}

    // Static because the initializer of Drum calls it. Each id gets the same click, so an onset
    // tells when a step sounded but not which voice played.
    static SoundBank Clicks() {
        std::vector<SoundBank::Entry> clicks;
        for (std::size_t id = 0; id < SoundCount; ++id)
            clicks.push_back(
                {static_cast<SoundId>(id), std::make_shared<Engine::AudioClip>(Engine::AudioClip{"Clic", {0.25f}})});
        return SoundBank(std::move(clicks));
    }

    /// On the device's clock, from that sample of the output on.
    std::vector<double> Onsets(std::size_t from = 0) {
        std::vector<double> onsets;
        const std::vector<float>& output = Host().AudioOutput();
        // Voices of one step start on the same sample and add up to a single onset, and positive
        // clicks cannot cancel out. The index counts from the start of the output whatever `from`
        // is, so times stay on the device's clock.
        for (std::size_t i = from; i < output.size(); ++i)
            if (output[i] != 0)
                onsets.push_back(static_cast<double>(i) / Engine::AudioClip::SampleRate);
        return onsets;
    }

    /// The output so far ends there, on the device's clock.
    double Heard() { return static_cast<double>(Host().AudioOutput().size()) / Engine::AudioClip::SampleRate; }

    // The return type must be written out: without it the lambda would return by value and not the
    // conductor that lives in the scene.
    DrumConductor& Drum = [this]() -> DrumConductor& {
        Engine::Object& object = Scene().Create("Tambour");
        object.Add<Engine::AudioSource>();
        return object.Add<DrumConductor>(Clicks());
    }();
};

constexpr double Millisecond = 0.001;

/// The step of `clock` nearest that time, or -1 when none is within a millisecond.
int StepAt(const BeatClock& clock, double time) {
    constexpr int StepsPerBeat = 3;
    const double step = std::round(clock.BeatPosition(time) * StepsPerBeat);
    // The rounded step is turned back into a time to see how far off it was. With a start at 0.1 s
    // and 120 beats a minute, 0.6 s is step 3, while 0.65 s also rounds to step 3 but lies 50 ms
    // away and gives -1.
    return std::abs(clock.StartTime() + step * clock.SecondsPerBeat() / StepsPerBeat - time) <= Millisecond
               ? static_cast<int>(step)
               : -1;
}

TEST(DrumOnACardTest, EveryStepStartsOnItsOwnSampleWhateverTheFramesAndTheBuffers) {
    const struct {
        const char* Name;
        double Frame, Jitter;
        bool Stalls;
    } pacings[] = {{"60 fps, 8 ms of jitter", 1.0 / 60, 0.008, false},
                   {"20 fps", 0.05, 0, false},
                   {"60 fps, a 100 ms stall every 2 s", 1.0 / 60, 0, true}};
    // The test's own model of the drum: the same tempo, starting after the lead-in.
    const BeatClock clock(0.1, 120);
    for (const int buffer : {256, 2048}) {
        for (const auto& pacing : pacings) {
            SCOPED_TRACE(fmt::format("{}, buffers of {}", pacing.Name, buffer));
            DrumOnACard card(buffer);
            card.Host().SetFrameSeconds(pacing.Frame);
            if (pacing.Jitter > 0)
                card.Host().SetFrameJitter(pacing.Jitter, 42);
            card.Drum.Begin(120, RhythmLibrary::Find(RhythmLibrary::Gansou), DrumMode::Ambient);
            std::vector<std::pair<double, double>> stalls;
            for (int frame = 1; card.Host().Seconds() < 6; ++frame) {
                const double from = card.Host().Seconds();
                card.Host().SetFrameSeconds(pacing.Stalls && frame % 120 == 0 ? 0.1 : pacing.Frame);
                card.Frames();
                // The threshold lies between the longest ordinary frame, 50 ms, and a stall of 100
                // ms.
                if (card.Host().Seconds() - from > 0.075)
                    stalls.emplace_back(from, card.Host().Seconds());
            }

            // Only the newest step that a stall passed over may sound off its own sample, in the buffer after it.
            const double bufferSeconds = card.Host().Audio().BufferSeconds();
            std::vector<int> steps;
            for (const double onset : card.Onsets()) {
                const bool late = std::ranges::any_of(stalls, [&](const auto& stall) {
                    return onset >= stall.second && onset <= stall.second + bufferSeconds;
                });
                const int step = StepAt(clock, onset);
                // A late onset that happens to fall on a step is still counted below; only those
                // off the grid are passed over.
                if (step < 0 && late)
                    continue;
                EXPECT_GE(step, 0) << "an onset at " << onset << " s is off its step";
                steps.push_back(step);
            }
            // Finds a step that is not greater than the one before it, so it catches a wrong order
            // as well as a repeat.
            EXPECT_EQ(std::ranges::adjacent_find(steps, std::greater_equal()), steps.end()) << "a step sounded twice";
            // Gansou has a voice on every step. Only a stall passes over steps, those that it carried the clock past.
            for (int step = 0; clock.StartTime() + step * clock.SecondsPerBeat() / 3 < card.Heard(); ++step) {
                const double time = clock.StartTime() + step * clock.SecondsPerBeat() / 3;
                // A step is excused if it fell due during the stall or within one buffer after it.
                const bool stalled = std::ranges::any_of(stalls, [&](const auto& stall) {
                    return time > stall.first && time <= stall.second + card.Host().Audio().BufferSeconds();
                });
                EXPECT_TRUE(stalled || std::ranges::count(steps, step) == 1) << "step " << step << " at " << time;
            }
            // Frames 120 and 240 stall; frame 360 would come after the 6 s are over. The other
            // pacings must have none, or the checks above would have excused steps without reason.
            EXPECT_EQ(stalls.size(), pacing.Stalls ? 2u : 0u);
        }
    }
}

TEST(DrumOnACardTest, AStallsNewestStepSoundsInTheFirstBufferAfterItAndTheNextOnItsOwnSample) {
    DrumOnACard card(512);
    const BeatClock clock(0.1, 100); // a step every 0.2 s
    card.Drum.Begin(100, RhythmLibrary::Find(RhythmLibrary::Gansou), DrumMode::Ambient);
    card.Seconds(1.15);
    // Taken before the long frame, so that the list below starts with the first sound after step
    // 5.
    const std::size_t stalledFrom = card.Host().AudioOutput().size();
    card.Host().SetFrameSeconds(0.6); // from step 5 to step 8
    card.Frames();
    const double stalledUntil = card.Host().Seconds();
    card.Host().SetFrameSeconds(1.0 / 60);
    card.Seconds(0.5);

    const std::vector<double> onsets = card.Onsets(stalledFrom);
    ASSERT_THAT(onsets, SizeIs(Ge(2u)));
    EXPECT_THAT(onsets[0], AllOf(Ge(stalledUntil), Le(stalledUntil + card.Host().Audio().BufferSeconds()))) << "step 8";
    // Step 8 is the late one at index 0, so index 1 must be step 9, exactly on its time.
    for (std::size_t i = 1; i < onsets.size(); ++i)
        EXPECT_EQ(StepAt(clock, onsets[i]), 8 + static_cast<int>(i)) << "at " << onsets[i] << " s";
}

TEST(DrumOnACardTest, OneFrameTwiceAsLongAsTheOthersLosesNoStroke) {
    // A screen that misses one refresh, at every moment of a step, on a window's buffers of 12 ms.
    const BeatClock clock(0.1, 120);
    constexpr double Frame = 1.0 / 60;
    constexpr int Moments = 16;
    for (int moment = 0; moment < Moments; ++moment) {
        DrumOnACard card(512);
        card.Drum.Begin(120, RhythmLibrary::Find(RhythmLibrary::Gansou), DrumMode::Ambient);
        // The 16 moments divide one step of about 167 ms, so the long frame moves by some 10 ms
        // from one round to the next.
        card.Seconds(3 + clock.SecondsPerBeat() / 3 * moment / Moments); // long enough to forget the first frames
        const double missedAt = card.Host().Seconds();
        card.Host().SetFrameSeconds(2 * Frame);
        card.Frames();
        card.Host().SetFrameSeconds(Frame);
        card.Seconds(0.5);

        std::vector<int> steps;
        for (const double onset : card.Onsets())
            steps.push_back(StepAt(clock, onset));
        for (int step = 0; clock.StartTime() + step * clock.SecondsPerBeat() / 3 < card.Heard(); ++step) {
            const double time = clock.StartTime() + step * clock.SecondsPerBeat() / 3;
            // An onset off the grid was stored as -1, so its step counts zero here and fails like
            // a lost one.
            EXPECT_EQ(std::ranges::count(steps, step), 1)
                << "step at " << time << " s, the frame of " << 2 * Frame << " s came at " << missedAt << " s";
        }
    }
}

TEST(DrumOnACardTest, NoQueuedStepSoundsAfterAPauseOrAStopAndATempoChangeNeitherDoublesNorDropsOne) {
    DrumOnACard card(2048); // 46 ms: several steps are queued at any time
    Engine::HeadlessHost& host = card.Host();
    // True while the host holds a sound whose start is still to come. The test waits for this
    // before each change, as the change would otherwise have nothing to withdraw.
    const auto queued = [&] {
        return std::ranges::any_of(host.Sounds(), [&](const auto& sound) { return sound.At > host.Audio().Now(); });
    };
    const auto& gansou = RhythmLibrary::Find(RhythmLibrary::Gansou);

    card.Drum.Begin(120, gansou, DrumMode::Ambient);
    card.Seconds(1);
    ASSERT_TRUE(card.Until(queued, 0.5));
    // Has to be read before SetTempo: a sound that starts earlier than this keeps the old tempo,
    // and later ones follow the new.
    const double changedAt = host.Audio().EarliestStart();
    card.Drum.SetTempo(150);
    const BeatClock slow(0.1, 120);
    // The new clock goes on from the same beat position, so step numbers run through the change
    // and can be compared across it.
    const BeatClock fast = slow.WithTempo(150, changedAt);
    card.Seconds(1);
    std::vector<int> steps;
    for (const double onset : card.Onsets()) {
        steps.push_back(StepAt(onset < changedAt ? slow : fast, onset));
        EXPECT_GE(steps.back(), 0) << "an onset at " << onset << " s is off its step";
    }
    EXPECT_EQ(steps.front(), 0);
    // A difference of 0 would be a doubled step, and 2 a dropped one.
    for (std::size_t i = 1; i < steps.size(); ++i)
        EXPECT_EQ(steps[i], steps[i - 1] + 1) << "after step " << steps[i - 1];

    // The game's pause: time and audio stand still.
    ASSERT_TRUE(card.Until(queued, 0.5));
    const double pausedAt = host.Audio().Now();
    const std::size_t pausedFrom = host.AudioOutput().size();
    card.Scene().Time().SetScale(0);
    host.Audio().SetPaused(true);
    card.Seconds(1);
    EXPECT_THAT(card.Onsets(pausedFrom), IsEmpty()) << "a queued step sounded in the pause";
    card.Scene().Time().SetScale(1);
    host.Audio().SetPaused(false);
    const double pause = host.Seconds() - pausedAt; // the card's clock runs on in a pause, the audio clock does not
    const std::size_t resumedFrom = host.AudioOutput().size();
    card.Seconds(1);
    const std::vector<double> resumed = card.Onsets(resumedFrom);
    ASSERT_THAT(resumed, Not(IsEmpty()));
    const int first = StepAt(fast, resumed.front() - pause);
    EXPECT_GT(first, steps.back()) << "a step sounded again after the pause";
    // `steps` was gathered before the wait for a queued sound, so a step may have been heard since
    // without being in it. Hence the margin of two.
    EXPECT_LE(first, steps.back() + 2) << "play did not resume where the clock was";
    for (const double onset : resumed)
        EXPECT_GE(StepAt(fast, onset - pause), 0) << "an onset at " << onset << " s is off its step";

    // A new play drops what the old one queued, and a stop what is queued at all.
    ASSERT_TRUE(card.Until(queued, 0.5));
    const double restartedAt = host.Audio().Now();
    const std::size_t restartedFrom = host.AudioOutput().size();
    card.Drum.Begin(100, gansou, DrumMode::Ambient);
    card.Seconds(1);
    // The restart time comes from the audio clock, which stood still in the pause, so onsets are
    // shifted back by `pause` before they are compared.
    const BeatClock restarted(restartedAt + 0.1, 100);
    const std::vector<double> again = card.Onsets(restartedFrom);
    ASSERT_THAT(again, Not(IsEmpty()));
    EXPECT_EQ(StepAt(restarted, again.front() - pause), 0);
    // A sound left over from the old tempo would most likely miss the new grid and give -1.
    for (const double onset : again)
        EXPECT_GE(StepAt(restarted, onset - pause), 0) << "the old play sounded at " << onset << " s";

    ASSERT_TRUE(card.Until(queued, 0.5));
    const std::size_t stoppedFrom = host.AudioOutput().size();
    card.Drum.Stop();
    card.Seconds(1);
    EXPECT_THAT(card.Onsets(stoppedFrom), IsEmpty());
}

}
}
