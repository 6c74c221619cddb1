/*
 * Synthesises sounds from sines and seeded noise, shaped by decaying exponentials and linear
 * ramps. Each public function gives Render a lambda that turns a time into one sample, either
 * directly or through the Drum and Noise recipes; Render counts, clamps and packs the samples into
 * a clip. Generators that remember a phase or a filter level are locals captured by reference, so
 * they start afresh on each call and the result repeats exactly. Times are in seconds and
 * frequencies in hertz.
 */
#include "Scripts/Core/ProceduralAudio.h"

#include "Engine/Base/Maths.h"
#include "Engine/Base/Random.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace Kovalune::Core::ProceduralAudio {

using Engine::AudioClip;
using Engine::Clamp01;
using Engine::Pi;
using Engine::TwoPi;
using std::exp;
using std::sin;

namespace {

/// Calls `sample(seconds, index)` once per sample and in order, so it may keep state.
template <typename SampleFunction>
AudioClip Render(std::string name, float seconds, SampleFunction sample) {
    // Rounds up, so a fraction of a sample at the end still gets one. A length of zero gives an
    // empty clip.
    const int count = static_cast<int>(std::ceil(seconds * SampleRate));
    std::vector<float> samples;
    samples.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        samples.push_back(std::clamp(sample(static_cast<float>(i) / SampleRate, i), -1.0f, 1.0f));
    return {std::move(name), std::move(samples)};
}

// Works from absolute time, so it suits a constant frequency. A pitch that glides goes through
// Oscillator instead, because a new frequency multiplied by the whole elapsed time would make the
// phase jump.
float Sine(float frequency, float t) {
    return sin(TwoPi * frequency * t);
}

/// The strike of a stick or a hand: a ramp down over the first samples.
float Click(int index, int length, float height) {
    // The length is in samples, not seconds. With a length of 60 and a height of 0.35, sample 0
    // gets 0.35, sample 30 gets 0.175 and sample 60 onwards gets nothing.
    return index < length ? (1 - static_cast<float>(index) / static_cast<float>(length)) * height : 0;
}

/// Sums its phase, so that its pitch can glide cleanly.
class Oscillator {
public:
    // Each call moves time on by one sample, so it must be called exactly once per sample; a
    // second call would double the pitch.
    float NextPhase(float frequency) { return _phase += TwoPi * frequency / SampleRate; }

private:
    float _phase = 0;
};

/// Noise in [-1, 1), the same for the same seed.
class NoiseSource {
public:
    explicit NoiseSource(std::int32_t seed) : _random(seed) {}

    float White() { return 2 * _random.Real() - 1; }

    /// Through a one-pole low-pass: a brightness of 1 lets everything through.
    float Filtered(float brightness) { return _filtered += brightness * (White() - _filtered); }

private:
    Engine::Random _random;
    // Starts at zero, so filtered noise grows out of silence.
    float _filtered = 0;
};

/// A skin: its pitch starts `PitchDrop` times too high and settles in the first seventh of the sound.
struct DrumVoice {
    // Frequency is the pitch the skin settles at. Click is a height before Gain, which scales the
    // tone and the click together.
    float Frequency, Seconds, PitchDrop, Click, Gain;
};

AudioClip Drum(std::string name, DrumVoice drum) {
    Oscillator skin;
    return Render(std::move(name), drum.Seconds, [&](float t, int i) {
        // Goes from PitchDrop down to 1. The low drum starts at 72 * 2.4 = 172.8 Hz and reaches 72
        // Hz after 0.34 / 7, about 0.05 s.
        const float glide = drum.PitchDrop + (1 - drum.PitchDrop) * Clamp01(7 * t / drum.Seconds);
        const float tone = sin(skin.NextPhase(drum.Frequency * glide));
        // The decay is relative to the drum's length, so a drum of any length has faded to
        // exp(-5.5), about 0.4 %, when the clip ends.
        return (exp(-5.5f * t / drum.Seconds) * tone + Click(i, 60, drum.Click)) * drum.Gain;
    });
}

/// A breath of noise, whose filter opens by `BrightnessRise` over its length.
struct NoiseVoice {
    // Attack is the length of the fade-in and divides the time, so it must be above zero. Decay is
    // a rate per second.
    float Seconds, Brightness, Gain, Attack, Decay;
    float BrightnessRise = 0;
};

AudioClip Noise(const std::string& name, NoiseVoice voice) {
    // The name is the seed, so differently named sounds get their own noise, and renaming one
    // changes its samples.
    NoiseSource noise(Engine::StableHash(name));
    return Render(name, voice.Seconds, [&](float t, int) {
        // The clamp keeps the filter's step between 0 and 1. For the whoosh it opens from 0.35 to
        // 0.35 + 0.55 = 0.9.
        const float filtered = noise.Filtered(Clamp01(voice.Brightness + voice.BrightnessRise * t / voice.Seconds));
        return 2 * voice.Gain * filtered * Clamp01(t / voice.Attack) * exp(-voice.Decay * t);
    });
}

// Rises from 520 to 820, holds 760, sinks from 900 to 860, then falls to 520 at 1.4 s. The values
// step at 0.18 s and 0.38 s but meet at 860 at 0.95 s.
float CrowPitch(float t) {
    if (t < 0.18f)
        return 520 + 300 * Clamp01(t / 0.18f);
    if (t < 0.38f)
        return 760;
    if (t < 0.95f)
        return 900 - 40 * Clamp01((t - 0.38f) / 0.57f);
    return 860 - 340 * Clamp01((t - 0.95f) / 0.45f);
}

}

AudioClip DrumLow() {
    return Drum("TambourGrave", {.Frequency = 72, .Seconds = 0.34f, .PitchDrop = 2.4f, .Click = 0.35f, .Gain = 0.85f});
}

AudioClip DrumHigh() {
    return Drum("TambourAigu", {.Frequency = 185, .Seconds = 0.16f, .PitchDrop = 1.6f, .Click = 0.5f, .Gain = 0.85f});
}

AudioClip Bell(float frequency) {
    const float w = TwoPi * frequency;
    return Render(fmt::format("Gankogui_{:.0f}", frequency), 0.22f, [w](float t, int) {
        // The upper partials are not whole multiples of the base, which the ear takes for metal.
        // The weights add up to 1.75, so the peak stays within 1.75 * 0.32 = 0.56.
        return exp(-18 * t) * (sin(w * t) + 0.5f * sin(2.76f * w * t) + 0.25f * sin(5.4f * w * t)) * 0.32f;
    });
}

AudioClip Shaker() {
    return Noise("Hochet", {.Seconds = 0.07f, .Brightness = 0.85f, .Gain = 0.22f, .Attack = 0.004f, .Decay = 45});
}

AudioClip Gong() {
    return Render("Gansou", 2.2f, [](float t, int i) {
        const float w = TwoPi * 118 * (1 - 0.012f * Clamp01(2 * t)); // the iron sinks a little after the blow
        // The higher a partial, the faster it dies, so the blow starts bright and leaves a low
        // hum.
        const float partials = exp(-1.6f * t) * sin(w * t) + 0.7f * exp(-2.2f * t) * sin(1.51f * w * t) +
                               0.55f * exp(-2.8f * t) * sin(2.08f * w * t) +
                               0.4f * exp(-3.5f * t) * sin(2.74f * w * t) + 0.3f * exp(-5 * t) * sin(3.93f * w * t);
        // The loudness swells and sinks by 15 %, 3.2 times a second. The click stays outside that
        // wavering.
        return ((1 + 0.15f * Sine(3.2f, t)) * partials + Click(i, 200, 0.5f)) * 0.22f;
    });
}

AudioClip IronScrap() {
    NoiseSource noise(311);
    return Render("Ferraille", 0.22f, [&](float t, int) {
        const float ring = Sine(1830, t) + 0.8f * Sine(2470, t) + 0.6f * Sine(3320, t) + 0.5f * Sine(4110, t);
        return exp(-24 * t) * (ring * 0.18f + 0.35f * noise.White()) * 0.5f;
    });
}

AudioClip Wood(float frequency, std::string name) {
    const float w = TwoPi * frequency;
    return Render(std::move(name), 0.09f, [w](float t, int i) {
        return (exp(-75 * t) * (sin(w * t) + 0.35f * sin(2.4f * w * t)) + Click(i, 25, 0.6f)) * 0.5f;
    });
}

AudioClip Kpezin() {
    Oscillator jar;
    NoiseSource air(77);
    return Render("Kpezin", 0.55f, [&](float t, int) {
        const float tone = sin(jar.NextPhase(66 * (1.25f - 0.25f * Clamp01(12 * t))));
        // Such a low brightness leaves only about a sixth of the noise's level, which the factor
        // 2.5 raises again.
        return (exp(-6 * t) * tone * 0.85f + exp(-9 * t) * air.Filtered(0.05f) * 2.5f) * 0.8f;
    });
}

AudioClip Calabash() {
    Oscillator gourd;
    return Render("Calebasse", 0.2f, [&](float t, int) {
        // Falls from 240 Hz to 150 Hz in the first 0.04 s.
        return exp(-16 * t) * sin(gourd.NextPhase(150 * (1.6f - 0.6f * Clamp01(25 * t)))) * 0.75f;
    });
}

AudioClip TalkingDrum() {
    Oscillator skin;
    return Render("TambourParlant", 0.35f, [&](float t, int i) {
        // Climbs from 150 Hz to 235 Hz in 0.12 s. The overtone below doubles this same phase, so
        // it follows the glide exactly.
        const float phase = skin.NextPhase(150 + 85 * Clamp01(t / 0.12f)); // the arm squeezes the cords
        return (exp(-7 * t) * (sin(phase) + 0.3f * sin(2 * phase)) + Click(i, 40, 0.3f)) * 0.55f;
    });
}

AudioClip Horn() {
    NoiseSource breath(19);
    return Render("Corne", 1.6f, [&](float t, int) {
        const float settling = 0.94f + 0.06f * Clamp01(6 * t);
        const float phase = TwoPi * 172 * settling * (1 + 0.01f * Sine(5.5f, t)) * t;
        const float tone = sin(phase) + 0.5f * sin(3 * phase) + 0.3f * sin(5 * phase) + 0.15f * sin(7 * phase);
        // Swells in over 0.18 s and fades out over the last 0.35 s. The 1.6 here is the clip's
        // length and must change with it.
        return (tone * 0.2f + 0.25f * breath.Filtered(0.2f)) * Clamp01(t / 0.18f) * Clamp01((1.6f - t) / 0.35f);
    });
}

AudioClip OwlHoot() {
    return Render("Hibou", 0.9f, [](float t, int) {
        const auto hoot = [t](float frequency, float progress) {
            // The half sine over the progress starts and ends each hoot at zero, so neither edge
            // clicks.
            return sin(TwoPi * frequency * (1 + 0.012f * Sine(6, t)) * t) * sin(Pi * Clamp01(progress)) * 0.28f;
        };
        if (t < 0.32f)
            return hoot(390, t / 0.32f);
        // The second hoot is over at 0.88 s; the clamp on its progress keeps the last 0.02 s
        // silent.
        return t < 0.38f ? 0.0f : hoot(340, (t - 0.38f) / 0.5f);
    });
}

AudioClip RoosterCrow() {
    return Render("Coq", 1.4f, [](float t, int) {
        const float phase = TwoPi * CrowPitch(t) * t;
        const float voice = sin(phase) + 0.45f * sin(2 * phase) + 0.25f * sin(3 * phase) + 0.12f * sin(4 * phase);
        // Drops to a fifth of the volume around the pitch step at 0.38 s.
        const float dip = t > 0.34f && t < 0.4f ? 0.2f : 1.0f;
        return 0.18f * dip * Clamp01(20 * t) * Clamp01(4 * (1.4f - t)) * voice;
    });
}

AudioClip Whoosh() {
    return Noise(
        "Souffle",
        {.Seconds = 0.32f, .Brightness = 0.35f, .Gain = 0.3f, .Attack = 0.06f, .Decay = 9, .BrightnessRise = 0.55f});
}

AudioClip LampOut() {
    return Drum("LampeEteinte", {.Frequency = 95, .Seconds = 0.2f, .PitchDrop = 1.3f, .Click = 0.1f, .Gain = 0.55f});
}

AudioClip PerfectChime() {
    return Render("TourParfait", 0.6f, [](float t, int) {
        // A note, its fifth and its octave.
        return exp(-6.5f * t) * (Sine(880, t) + 0.7f * Sine(1318.5f, t) + 0.35f * Sine(1760, t)) * 0.22f;
    });
}

AudioClip Crowd() {
    return Noise("Clameur", {.Seconds = 0.55f, .Brightness = 0.5f, .Gain = 0.16f, .Attack = 0.05f, .Decay = 4.5f});
}

AudioClip WoodToc() {
    return Render("Toc", 0.18f, [](float t, int i) {
        return (exp(-38 * t) * (Sine(820, t) + 0.6f * Sine(1430, t)) + Click(i, 30, 0.5f)) * 0.45f;
    });
}

AudioClip CordLost() {
    return Render("CordePerdue", 0.5f, [](float t, int) {
        // The first two tones lie only 6.5 Hz apart, so they beat against each other 6.5 times a
        // second and sound sour.
        return exp(-7 * t) * (Sine(110, t) + 0.6f * Sine(116.5f, t) + 0.3f * Sine(155, t)) * 0.3f;
    });
}

AudioClip StrawFall() {
    return Noise("PailleTombe", {.Seconds = 0.9f, .Brightness = 0.7f, .Gain = 0.18f, .Attack = 0.02f, .Decay = 3.2f});
}

AudioClip UiTap() {
    return Render("Clic", 0.06f, [](float t, int) { return Sine(1500, t) * exp(-70 * t) * 0.25f; });
}

}
