/*
 * Turns a text score into one gain per step at construction, so that playing a step is a mere
 * lookup.
 */
#include "Scripts/Core/Music/RhythmTrack.h"

#include "Engine/Base/Text.h"

#include <fmt/core.h>

#include <stdexcept>

namespace Kovalune::Core::Music {

namespace {

// The score must not be empty, as `front` needs a character.
float GainOfFirstStep(std::string_view score) {
    switch (score.front()) {
    case '.': return 0;
    case 'x': return 1;
    case 'X': return RhythmTrack::AccentGain;
    case 'o': return RhythmTrack::GhostGain;
    default:
        throw std::invalid_argument(
            fmt::format("Caractère de partition inconnu : « {} ».", Engine::Text::Truncate(score, 1)));
    }
}

}

RhythmTrack::RhythmTrack(SoundId sound, std::string_view score, float gain, float minIntensity)
    : _sound(sound), _gain(gain), _minIntensity(minIntensity) {
    // StepGain takes a remainder by the step count, which must not be 0.
    if (score.empty())
        throw std::invalid_argument("Une voix doit avoir une partition.");
    // "X.o" becomes 1.25, 0, 0.45.
    for (; !score.empty(); score.remove_prefix(1))
        _steps.push_back(GainOfFirstStep(score));
}

}
