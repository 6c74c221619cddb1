#include "Tools/Lab/Commands/DrumTiming.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Scene/Object.h"
#include "Scripts/Core/DrumConductor.h"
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

// The onset of a step is where the first 6 ms of its voices best match the output, 40 ms either side of its time:
// farther than a frame and a buffer together ever put a stroke.
constexpr std::size_t MatchedSamples = 256;
constexpr std::int64_t SearchSamples = 1764;

// Releases on the heard beat. With buffers of 23 ms, a beat's onset is in the output a frame before it is heard.
constexpr int JudgeCardFrames = 1024;
constexpr int Releases = 16;
constexpr float SwipeLength = 2;     // world units
constexpr double SwipeSeconds = 0.1; // from the press to the release
constexpr double SettleSeconds = 3;  // after dusk, before the first release

std::int64_t SampleOf(double seconds) {
    return std::llround(seconds * AudioClip::SampleRate);
}

const void* DrumSource(HeadlessGame& game) {
    return game.Rig().Drum.Object().Find<Engine::AudioSource>();
}

/// Swipes across the plaza, and lifts the finger on the moment when the drum's next beat but one is heard, as found
/// in the sound card's output. False when the beat came too soon to be caught.
bool ReleaseOnHeardBeat(HeadlessGame& game) {
    Engine::HeadlessHost& host = game.Host();
    const Core::DrumConductor& drum = game.Rig().Drum;
    const double beat = drum.HeardNow() + (2 - drum.Phase()) * drum.SecondsPerBeat(); // as the drum means it
    const double planned = host.Seconds() + beat - drum.HeardNow();                   // on the host's clock

    const Vec2 plaza = game.Rig().Village.Layout().Plaza();
    const Vec2 from = game.Camera().WorldToScreen(plaza - Vec2(SwipeLength / 2, 0));
    const Vec2 to = game.Camera().WorldToScreen(plaza + Vec2(SwipeLength / 2, 0));
    if (!game.Until([&] { return host.Seconds() + SwipeSeconds >= planned; }))
        return false;
    host.Controls().Press(from);
    game.Frames();
    const double pressedAt = host.Seconds();
    while (host.Seconds() + GameFrameSeconds < planned) {
        const auto done = static_cast<float>((host.Seconds() - pressedAt) / (planned - pressedAt));
        host.Controls().MovePointer(Engine::Lerp(from, to, done));
        game.Frames();
    }

    // What the player hears: the onset in the output, one output delay later. The card's time is the host's.
    const std::vector<DrumStep> steps = DrumSteps(game);
    const auto step = std::ranges::min_element(steps, {}, [&](const DrumStep& it) { return std::abs(it.At - beat); });
    if (step == steps.end() || std::abs(step->At - beat) > drum.SecondsPerBeat() / 4)
        return false;
    const double heard = FindOnset(host.AudioOutput(), *step) + host.OutputLatency();
    const double wait = heard - host.Seconds();
    host.Controls().Release(to);
    if (wait <= 0) {
        game.Frames();
        return false;
    }
    host.SetFrameSeconds(wait);
    game.Frames();
    host.SetFrameSeconds(GameFrameSeconds);
    return true;
}

double OnsetErrorMaxMs(const NightPlan& plan) {
    PilotedNight night(plan, {.AudioBufferFrames = SoundCardFrames},
                       [&](Engine::HeadlessHost& host) { host.SetFrameJitter(FrameJitterSeconds, plan.Seed); });
    night.Finish();
    const std::vector<float>& output = night.Game().Host().AudioOutput();
    double worst = 0;
    for (const DrumStep& step : DrumSteps(night.Game()))
        if (SampleOf(step.At) + SearchSamples + static_cast<std::int64_t>(MatchedSamples) <
            static_cast<std::int64_t>(output.size()))
            worst = std::max(worst, std::abs(FindOnset(output, step) - step.At));
    return 1000 * worst;
}

double JudgeOffsetMs(const NightPlan& plan) {
    NightPlan idle = plan;
    idle.Pilot = Pilot::Idle;
    PilotedNight night(idle, {.AudioBufferFrames = JudgeCardFrames});
    HeadlessGame& game = night.Game();
    std::vector<double> offsets;
    const Engine::Owner listener;
    game.Rig().Guardian.OnDash.Subscribe(listener, [&](Core::Flick, Guardian::SpinTiming) {
        offsets.push_back(game.Rig().Drum.SecondsToNearestBeat());
    });
    night.PlayUntil(static_cast<float>(SettleSeconds));
    for (int attempt = 0; attempt < 2 * Releases && offsets.size() < Releases && night.IsRunning(); ++attempt)
        ReleaseOnHeardBeat(game);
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

double FindOnset(std::span<const float> output, const DrumStep& step) {
    std::array<float, MatchedSamples> voices{};
    for (const Engine::HeadlessHost::PlayedSound& voice : step.Voices)
        for (std::size_t i = 0; i < std::min(MatchedSamples, voice.Clip->Samples.size()); ++i)
            voices[i] += voice.Clip->Samples[i] * voice.Gain;

    // The shift at which the output is most like the voices, whatever its loudness.
    const std::int64_t centre = SampleOf(step.At);
    std::int64_t best = centre;
    double bestLikeness = -Engine::Infinity;
    for (std::int64_t start = centre - SearchSamples; start <= centre + SearchSamples; ++start) {
        if (start < 0 || start + static_cast<std::int64_t>(MatchedSamples) > static_cast<std::int64_t>(output.size()))
            continue;
        const std::span<const float> window = output.subspan(static_cast<std::size_t>(start), MatchedSamples);
        double product = 0;
        double energy = 0;
        for (std::size_t i = 0; i < MatchedSamples; ++i) {
            product += static_cast<double>(window[i]) * voices[i];
            energy += static_cast<double>(window[i]) * window[i];
        }
        const double likeness = energy > 0 ? product / std::sqrt(energy) : 0;
        if (likeness > bestLikeness) {
            bestLikeness = likeness;
            best = start;
        }
    }
    return static_cast<double>(best) / AudioClip::SampleRate;
}

void MeasureDrumTiming(const NightPlan& plan, Engine::JsonMapper& json) {
    Put(json, "onsetErrorMaxMs", Rounded(OnsetErrorMaxMs(plan), 3));
    Put(json, "judgeOffsetMs", Rounded(JudgeOffsetMs(plan), 3));
}

}
