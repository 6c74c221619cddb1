#include "Engine/Audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Engine {

namespace {

/// Leaves quiet samples alone, and bends loud ones toward full scale without ever reaching it.
float Limit(float sample) {
    constexpr float Knee = 0.6f;
    const float excess = std::abs(sample) - Knee;
    return excess <= 0 ? sample : std::copysign(Knee + (1 - Knee) * excess / (excess + (1 - Knee)), sample);
}

}

void AudioMixer::Play(const SharedClip& clip, float gain, bool ignoresPause) {
    {
        const std::scoped_lock lock(_mutex);
        // A free voice, or else the one that is nearest its end.
        *std::ranges::min_element(_voices, {}, &Voice::Left) = {clip, 0, gain, ignoresPause};
    }
    OnPlayed.Raise(*clip, gain);
}

void AudioMixer::SetPaused(bool paused) {
    const std::scoped_lock lock(_mutex);
    if (std::exchange(_paused, paused) == paused)
        return;
    const double device = _clock.Read(_seconds());
    if (paused)
        _pausedAt = std::max(_pausedAt, device - _pausedTime);
    else
        _pausedTime = device - _pausedAt;
}

double AudioMixer::Now() {
    const std::scoped_lock lock(_mutex);
    return _paused ? _pausedAt : std::max(_pausedAt, _clock.Read(_seconds()) - _pausedTime);
}

void AudioMixer::Mix(std::span<float> buffer) {
    std::ranges::fill(buffer, 0.0f);
    {
        const std::scoped_lock lock(_mutex);
        _clock.Report(_seconds(), static_cast<double>(_samplesMixed) / AudioClip::SampleRate);
        _samplesMixed += buffer.size();
        for (Voice& voice : _voices) {
            if (_paused && !voice.IgnoresPause)
                continue;
            const std::size_t count = std::min(voice.Left(), buffer.size());
            for (std::size_t i = 0; i < count; ++i)
                buffer[i] += voice.Clip->Samples[voice.Position + i] * voice.Gain;
            voice.Position += count;
        }
    }
    std::ranges::transform(buffer, buffer.begin(), Limit);
}

}
