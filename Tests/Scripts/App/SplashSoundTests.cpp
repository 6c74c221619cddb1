#include "Engine/Audio/AudioClip.h"
#include "Scripts/Feedback/SoundPlayer.h"
#include "Tools/Lab/HeadlessGame.h"

#include <gmock/gmock.h>

#include <set>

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

TEST(SplashSound, TheGongAndTheTitleDrumStartInTheBufferAfterTheFrameThatRaisesThemEvenAfterSlowFirstFrames) {
    const struct {
        const char* Name;
        double FirstFrames; // the two in which the game starts and the splash begins to play
        bool Tapped;        // before the gong: both strokes come in one step
    } cases[] = {
        {"60 fps", 1.0 / 60, false},
        {"first frames of half a second", 0.5, false},
        {"a tap before the gong", 1.0 / 60, true},
    };
    for (const int buffer : {512, 2048}) {
        for (const auto& splash : cases) {
            SCOPED_TRACE(fmt::format("{}, buffers of {}", splash.Name, buffer));
            Lab::HeadlessGame::Profile player = GameFlow::NewProfile(Lab::ShippedData());
            player.Settings.MusicVolume = 0; // the drum behind the home screen keeps quiet
            Lab::HeadlessGame game({.Host{.AudioBufferFrames = buffer}, .Saved = player});
            Engine::HeadlessHost& host = game.Host();
            Feedback::SoundPlayer& sounds = *game.Scene().Find<Feedback::SoundPlayer>();
            sounds.SetBank(SplashClicks());
            const std::set strokes{sounds.Bank().Get(Core::SoundId::Gong).get(),
                                   sounds.Bank().Get(Core::SoundId::DrumLow).get()};
            const double bufferSeconds = static_cast<double>(buffer) / AudioClip::SampleRate;

            // The first sample of the first buffer that the sound card has not taken when each stroke is handed in.
            std::vector<double> nextBuffers;
            std::size_t seen = 0;
            const auto frame = [&] {
                game.Frames();
                for (; seen < host.Sounds().size(); ++seen) {
                    const auto& sound = host.Sounds()[seen];
                    if (!strokes.contains(sound.Clip))
                        continue;
                    EXPECT_EQ(sound.At, host.Audio().Now()) << "not at once";
                    nextBuffers.push_back((std::floor(host.Seconds() / bufferSeconds) + 1) * bufferSeconds);
                }
            };
            host.SetFrameSeconds(splash.FirstFrames);
            frame();
            frame();
            host.SetFrameSeconds(1.0 / 60);
            if (splash.Tapped) {
                host.Controls().Press({270, 585});
                frame();
                host.Controls().Release();
            }
            for (const double end = host.Seconds() + 5; game.Flow().IsSplashShown() && host.Seconds() < end;)
                frame();
            ASSERT_FALSE(game.Flow().IsSplashShown());
            game.Seconds(0.5);

            ASSERT_EQ(nextBuffers.size(), 2u);
            const std::vector<double> onsets = Onsets(host.AudioOutput());
            if (splash.Tapped) {
                EXPECT_EQ(nextBuffers[0], nextBuffers[1]);
                ASSERT_EQ(onsets.size(), 1u) << "the strokes of a tap came apart";
            } else {
                ASSERT_EQ(onsets.size(), 2u);
                EXPECT_NEAR(onsets[1], nextBuffers[1], 0.5 / AudioClip::SampleRate) << "the title drum";
            }
            EXPECT_NEAR(onsets[0], nextBuffers[0], 0.5 / AudioClip::SampleRate) << "the gong";
        }
    }
}

}
}
