/*
 * Takes ownership of a rhythm's texts and voices and checks their shape once, so that one bar step
 * index fits every voice.
 */
#include "Scripts/Core/Music/RhythmPattern.h"

#include <fmt/core.h>

#include <stdexcept>
#include <utility>

namespace Kovalune::Core::Music {

RhythmPattern::RhythmPattern(std::string id, std::string name, std::string origin, int stepsPerBeat,
                             std::vector<RhythmTrack> tracks)
    : _id(std::move(id)), _name(std::move(name)), _origin(std::move(origin)), _stepsPerBeat(stepsPerBeat),
      _tracks(std::move(tracks)) {
    // Checked before the voices, since the bar's length derives from it: 12 steps or 16.
    if (stepsPerBeat != 3 && stepsPerBeat != 4)
        throw std::out_of_range("Un rythme est ternaire (3) ou binaire (4).");
    // Reads the member, as the parameter has been moved from.
    for (const RhythmTrack& track : _tracks) {
        if (track.Length() != StepsPerBar())
            throw std::invalid_argument(fmt::format("Rythme {} : une voix de {} pas pour une mesure de {}.", _id,
                                                    track.Length(), StepsPerBar()));
    }
}

}
