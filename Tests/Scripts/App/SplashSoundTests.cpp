#include "Engine/Audio/AudioClip.h"
#include "Scripts/Feedback/SoundPlayer.h"
#include "Tools/Lab/HeadlessGame.h"

#include <gmock/gmock.h>

namespace Kovalune::App {
namespace {

using Engine::AudioClip;

/// The splash's two strokes as clicks of one sample, so that the sound card's output shows each onset exactly, and
/// every other sound silent.
Core::SoundBank SplashClicks() {
    std::vector<Core::SoundBank::Entry> clicks;
    for (std::size_t index = 0; index < Core::SoundCount; ++index) {
        const auto id = static_cast<Core::SoundId>(index);
        const float click = id == Core::SoundId::Gong || id == Core::SoundId::DrumLow ? 0.25f : 0;
        clicks.push_back({id, std::make_shared<AudioClip>(AudioClip{"Clic", {click}})});
    }
    return Core::SoundBank(std::move(clicks));
}

/// The samples of the output that are not silent, on the device's clock.
std::vector<double> Onsets(const std::vector<float>& output) {
    std::vector<double> onsets;
    for (std::size_t i = 0; i < output.size(); ++i)
        if (output[i] != 0)
            onsets.push_back(static_cast<double>(i) / AudioClip::SampleRate);
    return onsets;
}

TEST(SplashSound, TheGongAndTheTitleDrumAreAsFarApartAsTheirMomentsWhateverTheFrames) {
    const struct {
        const char* Name;
        bool Brief;
        double Frame, Jitter;
        bool Tapped; // before the gong
        double Apart;
    } cases[] = {
        {"a new player, 60 fps with 8 ms of jitter", false, 1.0 / 60, 0.008, false, 1},
        {"a new player, 30 fps with 15 ms of jitter", false, 1.0 / 30, 0.015, false, 1},
        {"an initiate, 60 fps with 8 ms of jitter", true, 1.0 / 60, 0.008, false, 1 / 2.2},
        {"a tap before the gong", false, 1.0 / 60, 0.008, true, 0},
    };
    for (const int buffer : {512, 2048}) {
        for (const auto& splash : cases) {
            SCOPED_TRACE(fmt::format("{}, buffers of {}", splash.Name, buffer));
            Lab::HeadlessGame::Profile player =
                splash.Brief ? Lab::HeadlessGame::Initiate() : GameFlow::NewProfile(Lab::ShippedData());
            player.Settings.MusicVolume = 0; // the drum behind the home screen keeps quiet
            Lab::HeadlessGame game({.Host{.AudioBufferFrames = buffer}, .Saved = player});
            game.Scene().Find<Feedback::SoundPlayer>()->SetBank(SplashClicks());
            game.Host().SetFrameSeconds(splash.Frame);
            game.Host().SetFrameJitter(splash.Jitter, 7);
            game.Frames(4);
            if (splash.Tapped)
                game.Tap({270, 585});
            ASSERT_TRUE(game.Until([&] { return !game.Flow().IsSplashShown(); }, 5));
            game.Seconds(0.5);

            const std::vector<double> onsets = Onsets(game.Host().AudioOutput());
            if (splash.Apart == 0) {
                EXPECT_EQ(onsets.size(), 1u) << "the strokes of a tap came apart";
                continue;
            }
            ASSERT_EQ(onsets.size(), 2u);
            EXPECT_NEAR(onsets[1] - onsets[0], splash.Apart, 0.001);
        }
    }
}

}
}
