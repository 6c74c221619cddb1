#include "Tools/Lab/Commands/DrumTiming.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Scene.h"
#include "Scripts/Core/DrumConductor.h"
#include "Scripts/Feedback/SoundPlayer.h"
#include "Scripts/Guardian/GuardianController.h"
#include "Scripts/Village/VillageRuntime.h"
#include "Tools/Lab/Commands/Report.h"
#include "Tools/Lab/PilotedNight.h"

#include <cmath>

namespace Kovalune::Lab {

using Engine::AudioClip;
using Engine::Vec2;

namespace {

constexpr double GameFrameSeconds = 1.0 / 60;
constexpr double FrameJitterSeconds = 0.008;

// A step's onset is looked for 40 ms either side of its time, farther than a frame and a buffer together ever put a
// stroke, by the first 12 ms of its voices. Before a release, where the onset must be known before it is heard, 15 ms.
constexpr std::int64_t SearchSamples = 1764;
constexpr std::int64_t ShortSearchSamples = 662;
constexpr std::int64_t MatchedSamples = 512;

// The drum is heard alone, and so softly that its voices never reach the mixer's limiter: the output is then their
// plain sum.
constexpr float SoftDrum = 0.1f;
constexpr double SettleSeconds = 3; // after dusk: the splash's sounds have died away

// Releases on the heard beat. With buffers of 46 ms, a beat's onset is in the output well before it is heard.
constexpr int JudgeCardFrames = 2048;
constexpr int Releases = 16;
constexpr float SwipeLength = 2;     // world units
constexpr double SwipeSeconds = 0.1; // from the press to the release

std::int64_t SampleOf(double seconds) {
    return std::llround(seconds * AudioClip::SampleRate);
}

const void* DrumSource(HeadlessGame& game) {
    return game.Rig().Drum.Object().Find<Engine::AudioSource>();
}

void HearTheDrumAlone(HeadlessGame& game) {
    game.Scene().Find<Feedback::SoundPlayer>()->SetVolume(0);
    game.Rig().Drum.SetVolume(SoftDrum);
}

/// Adds the voices of a step, started at `onset`, to the output of the samples from `first` on.
void AddStep(const DrumStep& step, std::int64_t onset, std::int64_t first, std::span<double> output) {
    for (const Engine::HeadlessHost::PlayedSound& voice : step.Voices)
        for (std::int64_t i = std::max(first, onset);
             i < first + std::ssize(output) && i - onset < std::ssize(voice.Clip->Samples); ++i)
            output[static_cast<std::size_t>(i - first)] +=
                static_cast<double>(voice.Clip->Samples[static_cast<std::size_t>(i - onset)]) * voice.Gain;
}

/// Where the step's onset lies in the sound card's output, in seconds of the device's time. All the other steps are
/// taken to sound on their times, and taken away from the output: what is left is this step's voices, and the onset
/// is where they fit it best. Null when the output does not reach that far.
std::optional<double> FindOnset(std::span<const float> output, std::span<const DrumStep> steps, std::size_t index,
                                std::int64_t reach = SearchSamples) {
    const std::int64_t centre = SampleOf(steps[index].At);
    const std::int64_t first = centre - reach;
    const std::int64_t length = 2 * reach + MatchedSamples;
    if (first < 0 || first + length > std::ssize(output))
        return std::nullopt;

    std::vector<double> left(static_cast<std::size_t>(length));
    for (std::size_t i = 0; i < left.size(); ++i)
        left[i] = output[static_cast<std::size_t>(first) + i];
    std::vector<double> others(left.size());
    for (std::size_t other = 0; other < steps.size(); ++other)
        if (other != index && SampleOf(steps[other].At) < first + length)
            AddStep(steps[other], SampleOf(steps[other].At), first, others);
    for (std::size_t i = 0; i < left.size(); ++i)
        left[i] -= others[i];

    std::vector<double> own(static_cast<std::size_t>(MatchedSamples));
    AddStep(steps[index], 0, 0, own);
    std::int64_t best = centre;
    double leastMiss = Engine::Infinity;
    for (std::int64_t shift = -reach; shift <= reach; ++shift) {
        double miss = 0;
        for (std::size_t i = 0; i < own.size() && miss < leastMiss; ++i) {
            const double rest = left[static_cast<std::size_t>(reach + shift) + i] - own[i];
            miss += rest * rest;
        }
        if (miss < leastMiss) {
            leastMiss = miss;
            best = centre + shift;
        }
    }
    return static_cast<double>(best) / AudioClip::SampleRate;
}

/// Swipes across the plaza, and lifts the finger on the moment when the drum's beat that many beats ahead is heard, as
/// found in the sound card's output. False when that beat is silent or could not be caught.
bool ReleaseOnHeardBeat(HeadlessGame& game, int beatsAhead) {
    Engine::HeadlessHost& host = game.Host();
    const Core::DrumConductor& drum = game.Rig().Drum;
    const double beat = drum.HeardNow() + (beatsAhead - static_cast<double>(drum.Phase())) * drum.SecondsPerBeat();
    const double planned = host.Seconds() + beat - drum.HeardNow(); // on the host's clock

    const Vec2 plaza = game.Rig().Village.Layout().Plaza();
    const Vec2 from = game.Camera().WorldToScreen(plaza - Vec2(SwipeLength / 2, 0));
    const Vec2 to = game.Camera().WorldToScreen(plaza + Vec2(SwipeLength / 2, 0));
    if (!game.Until([&] { return host.Seconds() + SwipeSeconds >= planned; }))
        return false;
    host.Controls().Press(from);
    game.Frames();

    // The finger moves on until the onset is in the output; the tempo rises through the night, so the beat may come
    // a little before it was planned. What the player hears is the onset one output delay later, on the card's
    // clock, which is the host's.
    std::optional<double> heard;
    while (!heard && host.Seconds() + GameFrameSeconds < planned) {
        const auto done = static_cast<float>(1 - (planned - host.Seconds()) / SwipeSeconds);
        host.Controls().MovePointer(Engine::Lerp(from, to, std::clamp(done, 0.0f, 1.0f)));
        game.Frames();
        const std::vector<DrumStep> steps = DrumSteps(game);
        const auto step = std::ranges::find_if(
            steps, [&](const DrumStep& it) { return std::abs(it.At - beat) < drum.SecondsPerBeat() / 4; });
        if (step != steps.end())
            if (const std::optional<double> onset = FindOnset(
                    host.AudioOutput(), steps, static_cast<std::size_t>(step - steps.begin()), ShortSearchSamples))
                heard = *onset + host.OutputLatency();
    }
    if (!heard || *heard <= host.Seconds()) {
        // A finger that rests before it lifts makes no flick.
        game.Seconds(SwipeSeconds);
        host.Controls().Release(to);
        game.Frames();
        return false;
    }
    host.Controls().Release(to);
    host.SetFrameSeconds(*heard - host.Seconds());
    game.Frames();
    host.SetFrameSeconds(GameFrameSeconds);
    return true;
}

double OnsetErrorMaxMs(const NightPlan& plan) {
    PilotedNight night(plan, {.AudioBufferFrames = SoundCardFrames},
                       [&](Engine::HeadlessHost& host) { host.SetFrameJitter(FrameJitterSeconds, plan.Seed); });
    HearTheDrumAlone(night.Game());
    const double from = night.Game().Host().Audio().Now() + SettleSeconds;
    night.Finish();
    const std::vector<DrumStep> steps = DrumSteps(night.Game());
    double worst = 0;
    for (std::size_t i = 0; i < steps.size(); ++i)
        if (steps[i].At >= from)
            if (const std::optional<double> onset = FindOnset(night.Game().Host().AudioOutput(), steps, i))
                worst = std::max(worst, std::abs(*onset - steps[i].At));
    return 1000 * worst;
}

double JudgeOffsetMs(const NightPlan& plan) {
    NightPlan idle = plan;
    idle.Pilot = Pilot::Idle;
    PilotedNight night(idle, {.AudioBufferFrames = JudgeCardFrames});
    HeadlessGame& game = night.Game();
    HearTheDrumAlone(game);
    std::vector<double> offsets;
    const Engine::Owner listener;
    game.Rig().Guardian.OnDash.Subscribe(listener, [&](Core::Flick, Guardian::SpinTiming) {
        offsets.push_back(game.Rig().Drum.SecondsToNearestBeat());
    });
    night.PlayUntil(static_cast<float>(SettleSeconds));
    // Early in the night only some beats have a voice: a beat that is not heard is let go by, and the next one tried.
    int beatsAhead = 2;
    for (int attempt = 0; attempt < 4 * Releases && std::ssize(offsets) < Releases && night.IsRunning(); ++attempt)
        if (!ReleaseOnHeardBeat(game, beatsAhead))
            beatsAhead = 5 - beatsAhead;
    if (offsets.empty())
        throw std::runtime_error("no release on the beat made the guardian dash");
    return 1000 * *std::ranges::max_element(offsets, {}, [](double offset) { return std::abs(offset); });
}

}

std::vector<DrumStep> DrumSteps(HeadlessGame& game) {
    const void* drum = DrumSource(game);
    std::vector<DrumStep> steps;
    for (const Engine::HeadlessHost::PlayedSound& sound : game.Host().Sounds()) {
        if (sound.Source != drum)
            continue;
        const auto same = std::ranges::find(steps, sound.At, &DrumStep::At);
        (same != steps.end() ? *same : steps.emplace_back(DrumStep{sound.At, {}})).Voices.push_back(sound);
    }
    std::ranges::sort(steps, {}, &DrumStep::At);
    return steps;
}

std::vector<Core::SoundId> SoundsOf(HeadlessGame& game, const DrumStep& step) {
    const Core::SoundBank& bank = game.Rig().Drum.Bank();
    std::vector<Core::SoundId> ids;
    for (const Engine::HeadlessHost::PlayedSound& voice : step.Voices)
        for (std::size_t id = 0; id < Core::SoundCount; ++id)
            if (bank.Get(static_cast<Core::SoundId>(id)).get() == voice.Clip)
                ids.push_back(static_cast<Core::SoundId>(id));
    return ids;
}

void MeasureDrumTiming(const NightPlan& plan, Engine::JsonMapper& json) {
    Put(json, "onsetErrorMaxMs", Rounded(OnsetErrorMaxMs(plan), 3));
    Put(json, "judgeOffsetMs", Rounded(JudgeOffsetMs(plan), 3));
}

}
