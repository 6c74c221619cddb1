#pragma once

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioClock.h"
#include "Engine/Base/Event.h"

#include <array>
#include <mutex>
#include <span>

namespace Engine {

/// Mixes one-shot sounds for the host's audio device, and keeps the audio clock.
class AudioMixer {
public:
    /// Carries each sound that starts, and its gain.
    Event<const AudioClip&, float> OnPlayed;

    /// `seconds` reads the monotonic clock, from the main thread and from the device's.
    explicit AudioMixer(std::function<double()> seconds) : _seconds(std::move(seconds)) {}

    void Play(const SharedClip& clip, float gain, bool ignoresPause);

    /// A pause holds the clock, and every sound that does not ignore it.
    bool IsPaused() const { return _paused; }
    void SetPaused(bool paused);

    /// The audio clock, in seconds: smooth, in step with the device, and running on silently without one.
    double Now();

    /// Fills the device's next buffer, mono at `AudioClip::SampleRate`. Called from the device's thread.
    void Mix(std::span<float> buffer);

private:
    struct Voice {
        SharedClip Clip;
        std::size_t Position = 0;
        float Gain = 0;
        bool IgnoresPause = false;

        std::size_t Left() const { return Clip ? Clip->Samples.size() - Position : 0; }
    };

    std::function<double()> _seconds;
    std::mutex _mutex;
    std::array<Voice, 48> _voices;
    AudioClock _clock;
    std::size_t _samplesMixed = 0;
    bool _paused = false;
    double _pausedAt = 0;   // the value that the clock holds
    double _pausedTime = 0; // of all earlier pauses
};

}
