#pragma once

#include "Scripts/Core/SoundId.h"

#include <string_view>
#include <vector>

namespace Kovalune::Core::Music {

/// One voice of a rhythm. Its score has a character per step: "." rest, "x" hit, "X" accent, "o" ghost note.
class RhythmTrack {
public:
    static constexpr float AccentGain = 1.25f;
    static constexpr float GhostGain = 0.45f;

    /// Throws std::invalid_argument for an empty score or a character outside the notation.
    RhythmTrack(SoundId sound, std::string_view score, float gain, float minIntensity);

    SoundId Sound() const { return _sound; }
    float Gain() const { return _gain; }

    /// The drum's intensity from which the voice joins in during a night.
    float MinIntensity() const { return _minIntensity; }

    int Length() const { return static_cast<int>(_steps.size()); }

    /// How hard a step is struck, 0 for a rest. The score repeats past its end.
    float StepGain(int step) const { return _steps[static_cast<std::size_t>(step) % _steps.size()]; }

private:
    std::vector<float> _steps;
    SoundId _sound;
    float _gain;
    float _minIntensity;
};

}
