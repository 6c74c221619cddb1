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

    /// Making a bank synthesises every sound, once per run, so that none stalls the frame in which it is first heard.
    explicit SoundBank(std::vector<Entry> recordings = {});

    const Engine::SharedClip& Get(SoundId id) const;

    /// Lasts for the whole run.
    static const Engine::SharedClip& Synthesize(SoundId id);

private:
    std::vector<Entry> _recordings;
};

}
