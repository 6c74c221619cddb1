#pragma once

#include "Scripts/Core/Music/RhythmTrack.h"

#include <span>
#include <string>
#include <vector>

namespace Kovalune::Core::Music {

/// One bar of four beats for several voices. It has no tempo: the drum is given one when it begins.
class RhythmPattern {
public:
    static constexpr int BeatsPerBar = 4;

    /// Throws std::out_of_range unless a beat has 3 or 4 steps, std::invalid_argument for a voice that is not a bar
    /// long.
    RhythmPattern(std::string id, std::string name, std::string origin, int stepsPerBeat,
                  std::vector<RhythmTrack> tracks);

    const std::string& Id() const { return _id; }
    const std::string& Name() const { return _name; }

    /// A sentence on where the rhythm comes from.
    const std::string& Origin() const { return _origin; }

    int StepsPerBeat() const { return _stepsPerBeat; }
    int StepsPerBar() const { return _stepsPerBeat * BeatsPerBar; }
    std::span<const RhythmTrack> Tracks() const { return _tracks; }

private:
    std::string _id;
    std::string _name;
    std::string _origin;
    int _stepsPerBeat;
    std::vector<RhythmTrack> _tracks;
};

}
