#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

/// A mono sound. Clips are shared with the audio thread, hence immutable and passed as `SharedClip`.
struct AudioClip {
    static constexpr int SampleRate = 44100;

    std::string Name;
    std::vector<float> Samples; ///< From -1 to 1.

    /// Writes a 16-bit WAV file.
    void SaveWave(const std::filesystem::path& path) const;
};

using SharedClip = std::shared_ptr<const AudioClip>;

}
