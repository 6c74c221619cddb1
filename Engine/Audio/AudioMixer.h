#pragma once

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioClock.h"
#include "Engine/Base/Event.h"

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <mutex>
#include <optional>
#include <span>

namespace Engine {

/// Mixes one-shot sounds for the host's audio device, and keeps the audio clock.
///
/// A sound may be handed in ahead of time, with the time on the audio clock at which it must start: it then starts on
/// that very sample, whichever buffer holds it, so that a rhythm keeps its time whatever the frames and the buffers.
class AudioMixer {
public:
    /// Carries each sound handed in: its clip, its gain, when it starts on the audio clock (for a sound played at
    /// once, the clock's time then) and who handed it in.
    Event<const AudioClip&, float, double, const void*> OnPlayed;

    /// Carries who took sounds back, and the earliest start of those sounds.
    Event<const void*, double> OnTakenBack;

    /// `seconds` reads the monotonic clock, from the main thread and from the device's.
    explicit AudioMixer(std::function<double()> seconds) : _seconds(std::move(seconds)) {}

    /// Starts at the next sample mixed.
    void Play(const SharedClip& clip, float gain, bool ignoresPause, const void* source = nullptr);

    /// Starts on the sample of `at`, on the audio clock; at once when that sample has already gone to the device.
    /// `source` may take it back until it starts.
    void PlayAt(const SharedClip& clip, float gain, double at, const void* source);

    /// Forgets the sounds of `source` that have not started yet (with no device: whose time has not come). Gives the
    /// earliest start among them, if any.
    std::optional<double> TakeBack(const void* source);

    /// The earliest time on the audio clock at which a sound handed in now still starts on its own sample.
    double EarliestStart();

    /// A pause holds the clock, and every sound that does not ignore it. Sounds that wait for their time go on
    /// waiting: the clock does not reach them.
    bool IsPaused() const { return _paused; }
    void SetPaused(bool paused);

    /// The audio clock, in seconds: smooth, in step with the device, and running on silently without one.
    double Now();

    /// The device's buffers, in frames; 0 while there is no device.
    int BufferFrames() const { return _bufferFrames; }
    double BufferSeconds() const { return static_cast<double>(_bufferFrames) / AudioClip::SampleRate; }

    /// Called by the device that opens, before its first buffer. `clockFollows` is false for a device that is driven
    /// by the monotonic clock itself, whose buffers have nothing to teach the clock.
    void AttachDevice(int bufferFrames, bool clockFollows = true);

    /// Fills the device's next buffer, mono at `AudioClip::SampleRate`. Called from the device's thread.
    void Mix(std::span<float> buffer);

private:
    static constexpr double AtOnce = -std::numeric_limits<double>::infinity();

    struct Voice {
        SharedClip Clip;
        std::size_t Position = 0;
        float Gain = 0;
        double StartsAt = AtOnce; // on the audio clock
        const void* Source = nullptr;
        bool IgnoresPause = false;
        bool Started = false;

        std::size_t Left() const { return Clip ? Clip->Samples.size() - Position : 0; }
    };

    void Add(Voice voice);
    double NowLocked();

    /// Whether a device takes its buffers.
    bool IsMixed() const { return _bufferFrames > 0 || _samplesMixed > 0; }
    /// Started in a buffer, or, with no device, reached by the clock.
    bool HasSounded(const Voice& voice, double now) const;

    /// The device's sample that plays at that time on the audio clock.
    std::int64_t SampleAt(double at) const;

    std::function<double()> _seconds;
    std::mutex _mutex;
    std::array<Voice, 48> _voices;
    AudioClock _clock;
    std::int64_t _samplesMixed = 0;
    int _bufferFrames = 0;
    bool _clockFollows = true;
    bool _paused = false;
    double _pausedAt = 0;   // the value that the clock holds
    double _pausedTime = 0; // of all earlier pauses
};

}
