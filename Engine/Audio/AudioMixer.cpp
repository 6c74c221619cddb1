/*
 * Mixes a fixed set of voices into the device's buffers, each started by the audio clock. `Play`
 * and `PlayAt` fill a voice through `Add`; `Mix`, on the device's thread, turns its start time
 * into a sample number and adds it to the buffer. Both threads share one mutex, which is not
 * recursive: events are raised after it is released, so that a handler may call the mixer.
 */
#include "Engine/Audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Engine {

namespace {

/// Leaves quiet samples alone, and bends loud ones toward full scale without ever reaching it.
float Limit(float sample) {
    // The curve leaves the knee with slope 1, so there is no kink. A sample of 1.0 has an excess
    // of 0.4 and gives 0.6 + 0.4 * 0.4 / 0.8 = 0.8.
    constexpr float Knee = 0.6f;
    const float excess = std::abs(sample) - Knee;
    return excess <= 0 ? sample : std::copysign(Knee + (1 - Knee) * excess / (excess + (1 - Knee)), sample);
}

}

void AudioMixer::Play(const SharedClip& clip, float gain, bool ignoresPause, const void* source) {
    const double now = Now();
    Add({.Clip = clip, .Gain = gain, .Source = source, .IgnoresPause = ignoresPause});
    OnPlayed.Raise(*clip, gain, now, source);
}

void AudioMixer::PlayAt(const SharedClip& clip, float gain, double at, const void* source) {
    Add({.Clip = clip, .Gain = gain, .StartsAt = at, .Source = source});
    OnPlayed.Raise(*clip, gain, at, source);
}

void AudioMixer::Add(Voice voice) {
    const std::scoped_lock lock(_mutex);
    if (!IsMixed()) {
        // With no device nothing is ever mixed: a sound whose time has come has been played, in silence.
        const double now = NowLocked();
        for (Voice& old : _voices)
            if (HasSounded(old, now))
                old = {};
    }
    // A free voice, or else the one that is nearest its end. One that waits for its time has all of its sound left.
    *std::ranges::min_element(_voices, {}, &Voice::Left) = std::move(voice);
}

std::optional<double> AudioMixer::TakeBack(const void* source) {
    std::optional<double> earliest;
    {
        const std::scoped_lock lock(_mutex);
        const double now = NowLocked();
        for (Voice& voice : _voices) {
            // A free voice has a null source as well, so without the check of its clip a null
            // `source` would match it.
            if (voice.Source != source || !voice.Clip || HasSounded(voice, now))
                continue;
            // A sound from `Play` that no buffer has reached yet counts as minus infinity here.
            earliest = std::min(earliest.value_or(voice.StartsAt), voice.StartsAt);
            voice = {};
        }
    }
    if (earliest)
        OnTakenBack.Raise(source, *earliest);
    return earliest;
}

double AudioMixer::EarliestStart() {
    const std::scoped_lock lock(_mutex);
    const double now = NowLocked();
    if (_bufferFrames == 0 || _paused)
        return now;
    // The inverse of `SampleAt`: 44100 samples mixed, 0.5 s of gaps and 0.2 s of pauses give 1.3
    // s.
    const double mixed = static_cast<double>(_samplesMixed) / AudioClip::SampleRate + _clock.Gaps() - _pausedTime;
    return std::max(now, mixed);
}

void AudioMixer::SetPaused(bool paused) {
    const std::scoped_lock lock(_mutex);
    if (std::exchange(_paused, paused) == paused)
        return;
    const double device = _clock.Read(_seconds());
    // Paused when the device clock reads 10, the time holds at 10; resumed at 13, `_pausedTime`
    // becomes 3 and the time goes on from 10.
    if (paused)
        _pausedAt = std::max(_pausedAt, device - _pausedTime);
    else
        _pausedTime = device - _pausedAt;
}

double AudioMixer::Now() {
    const std::scoped_lock lock(_mutex);
    return NowLocked();
}

double AudioMixer::NowLocked() {
    return _paused ? _pausedAt : std::max(_pausedAt, _clock.Read(_seconds()) - _pausedTime);
}

void AudioMixer::AttachDevice(int bufferFrames, bool clockFollows) {
    const std::scoped_lock lock(_mutex);
    _bufferFrames = bufferFrames;
    _clockFollows = clockFollows;
}

bool AudioMixer::HasSounded(const Voice& voice, double now) const {
    return voice.Started || (!IsMixed() && voice.StartsAt <= now);
}

std::int64_t AudioMixer::SampleAt(double at) const {
    // Infinity has no rounded integer. `Mix` raises this lowest value to the first sample of its
    // buffer.
    if (at == AtOnce)
        return std::numeric_limits<std::int64_t>::min();
    return std::llround((at + _pausedTime - _clock.Gaps()) * AudioClip::SampleRate);
}

void AudioMixer::Mix(std::span<float> buffer) {
    std::ranges::fill(buffer, 0.0f);
    {
        const std::scoped_lock lock(_mutex);
        // Reported before this buffer is counted, as its samples are yet to be played.
        if (_clockFollows)
            _clock.Report(_seconds(), static_cast<double>(_samplesMixed) / AudioClip::SampleRate);
        const std::int64_t first = _samplesMixed;
        const auto length = static_cast<std::int64_t>(buffer.size());
        _samplesMixed += length;
        for (Voice& voice : _voices) {
            if (!voice.Clip || (_paused && !voice.IgnoresPause))
                continue;
            std::size_t offset = 0;
            if (!voice.Started) {
                // In a buffer of 512 from sample 1024, a start at 1000 is late and gets offset 0,
                // one at 1100 gets offset 76, and one at 1536 waits for the next buffer.
                const std::int64_t start = std::max(SampleAt(voice.StartsAt), first);
                if (start >= first + length)
                    continue;
                offset = static_cast<std::size_t>(start - first);
                voice.Started = true;
            }
            const std::size_t count = std::min(voice.Left(), buffer.size() - offset);
            for (std::size_t i = 0; i < count; ++i)
                buffer[offset + i] += voice.Clip->Samples[voice.Position + i] * voice.Gain;
            // At the clip's end `Left` is 0, which marks the voice as free for `Add`.
            voice.Position += count;
        }
    }
    std::ranges::transform(buffer, buffer.begin(), Limit);
}

}
