#pragma once

#include "Engine/Audio/AudioClip.h"
#include "Scripts/Core/SoundId.h"

#include <vector>

namespace Kovalune::Core {

/// Gives the clip of a sound: a recording when it holds one, else the synthesised sound.
class SoundBank {
public:
    struct Entry {
        SoundId Id;
        Engine::SharedClip Clip; ///< An entry without one is skipped.
    };

    explicit SoundBank(std::vector<Entry> recordings = {}) : _recordings(std::move(recordings)) {}

    const Engine::SharedClip& Get(SoundId id) const;

    /// Made on the first request for its id, from the main thread, and kept for the whole run. A value that names no
    /// sound gives the interface's tap.
    static const Engine::SharedClip& Synthesize(SoundId id);

private:
    std::vector<Entry> _recordings;
};

}
