/*
 * Builds a mono 16-bit WAV file in memory, then writes it in one go.
 */
#include "Engine/Audio/AudioClip.h"

#include "Engine/Base/Files.h"
#include "Engine/Base/Maths.h"

namespace Engine {

void AudioClip::SaveWave(const std::filesystem::path& path) const {
    constexpr std::size_t BytesPerSample = 2;
    const std::size_t dataBytes = Samples.size() * BytesPerSample;
    std::string file;
    // Lowest byte first, as RIFF wants: 44100 in four bytes is 44 AC 00 00.
    const auto put = [&file](std::size_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            file += static_cast<char>(value >> (8 * i));
    };

    file += "RIFF";
    // The 44-byte header without its first 8 bytes.
    put(36 + dataBytes, 4);
    file += "WAVEfmt ";
    put(16, 4); // length of this chunk
    put(1, 2);  // integer samples
    put(1, 2);  // channels
    put(SampleRate, 4);
    put(SampleRate * BytesPerSample, 4);
    put(BytesPerSample, 2);
    put(8 * BytesPerSample, 2);
    file += "data";
    put(dataBytes, 4);
    // Unclamped, 1.5 would wrap round to a negative sample.
    for (const float sample : Samples)
        put(static_cast<std::uint16_t>(RoundToInt(std::clamp(sample, -1.0f, 1.0f) * 32767)), 2);
    Files::Write(path, file);
}

}
