/*
 * Checks the synthesized sounds by measuring their samples. Between cuts a stretch of a clip by
 * time, and Peak and Pitch reduce it to a loudness or a frequency that can be compared with a
 * number. The remaining tests cover the bank: clips are made once and shared, noise can be
 * repeated, and recordings given to a bank take the place of synthesized clips.
 */
#include "Scripts/Core/ProceduralAudio.h"
#include "Scripts/Core/SoundBank.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <span>

namespace Kovalune::Core {
namespace {

// The span owns nothing and relies on the synthesized clip staying alive after the call. `to` must
// not go past the clip's end, as subspan does not check it.
std::span<const float> Between(SoundId id, double from, double to) {
    const auto index = [](double seconds) { return static_cast<std::size_t>(seconds * ProceduralAudio::SampleRate); };
    return std::span(SoundBank::Synthesize(id)->Samples).subspan(index(from), index(to) - index(from));
}

float Peak(std::span<const float> samples) {
    // max compares by absolute value but returns the sample itself, which may be negative, hence
    // the outer abs. The stretch must not be empty.
    return std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
}

/// In hertz, from the rising zero crossings.
double Pitch(SoundId id, double from, double to) {
    const auto samples = Between(id, from, to);
    int crossings = 0;
    for (std::size_t i = 1; i < samples.size(); ++i)
        crossings += samples[i - 1] < 0 && samples[i] >= 0;
    // A whole number of crossings makes the result coarse: over 0.28 s, one crossing more or less
    // is about 3.6 Hz. The tolerances used below allow for that.
    return crossings / (to - from);
}

TEST(Sounds, EachIdHasItsOwnAudibleClip) {
    // The order must follow the enum, since the index is cast to an id. Lengths are in samples.
    const std::pair<const char*, std::size_t> expected[SoundCount] = {
        {"TambourGrave", 14994}, {"TambourAigu", 7056},     {"Gankogui_1180", 9702}, {"Gankogui_880", 9702},
        {"Hochet", 3087},        {"Hibou", 39690},          {"Coq", 61740},          {"Souffle", 14112},
        {"LampeEteinte", 8820},  {"TourParfait", 26461},    {"Clameur", 24255},      {"Toc", 7939},
        {"CordePerdue", 22050},  {"PailleTombe", 39690},    {"Clic", 2646},          {"Gansou", 97020},
        {"Ferraille", 9702},     {"BoisAigu", 3970},        {"BoisGrave", 3970},     {"Kpezin", 24255},
        {"Calebasse", 8820},     {"TambourParlant", 15435}, {"Corne", 70560}};
    for (std::size_t i = 0; i < SoundCount; ++i) {
        const Engine::AudioClip& clip = *SoundBank::Synthesize(static_cast<SoundId>(i));
        SCOPED_TRACE(clip.Name);
        EXPECT_EQ(clip.Name, expected[i].first);
        EXPECT_EQ(clip.Samples.size(), expected[i].second);
        EXPECT_GT(Peak(clip.Samples), 0.1f);
        EXPECT_LE(Peak(clip.Samples), 1);
        EXPECT_EQ(SoundBank().Get(static_cast<SoundId>(i)).get(), &clip) << "made again";
    }
    // An id outside the range gets the click instead of an error.
    EXPECT_EQ(SoundBank::Synthesize(static_cast<SoundId>(99))->Name, "Clic");
}

TEST(Sounds, HaveTheirPitchAndTheirShape) {
    EXPECT_NEAR(Pitch(SoundId::DrumLow, 0.06, 0.34), 72, 4);
    // The drum starts above 95 Hz and drops to about 72 Hz, so the window must stay short to catch
    // the start.
    EXPECT_GT(Pitch(SoundId::DrumLow, 0, 0.04), 95);
    EXPECT_NEAR(Pitch(SoundId::TalkingDrum, 0.15, 0.35), 235, 6);
    EXPECT_NEAR(Pitch(SoundId::Calabash, 0.05, 0.2), 150, 7);
    // The gap between the two parts of the call is true silence, not merely a quiet passage.
    EXPECT_EQ(Peak(Between(SoundId::Owl, 0.321, 0.379)), 0);
    EXPECT_NEAR(Peak(Between(SoundId::Rooster, 0.35, 0.39)) / Peak(Between(SoundId::Rooster, 0.45, 0.6)), 0.2, 0.01);
}

TEST(Sounds, NoiseIsTheSameEveryTime) {
    // One clip is generated afresh and the other comes from the bank. They match sample for sample
    // only if the noise starts from the same state on each call.
    EXPECT_EQ(ProceduralAudio::Whoosh().Samples, SoundBank::Synthesize(SoundId::Whoosh)->Samples);
    EXPECT_EQ(ProceduralAudio::Kpezin().Samples, SoundBank::Synthesize(SoundId::Kpezin)->Samples);
}

TEST(Sounds, TheFirstRecordingWithAClipWins) {
    // Both clips are empty and alike, so only the pointers tell them apart. The null entry is
    // passed over, and an id without an entry falls back on the synthesized clip.
    const auto first = std::make_shared<const Engine::AudioClip>();
    const auto second = std::make_shared<const Engine::AudioClip>();
    const SoundBank bank({{SoundId::Owl, nullptr}, {SoundId::Owl, first}, {SoundId::Owl, second}});
    EXPECT_EQ(bank.Get(SoundId::Owl), first);
    EXPECT_EQ(bank.Get(SoundId::Gong), SoundBank::Synthesize(SoundId::Gong));
}

}
}
