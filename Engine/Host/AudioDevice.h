#pragma once

#include <cstdint>

namespace Engine {

class AudioMixer;

/// Feeds the system's speakers from a mixer. Where there are none it says so once, and the game plays on in silence.
class AudioDevice {
public:
    explicit AudioDevice(AudioMixer& mixer);
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

    /// The buffer in flight, in seconds: what the system adds to it is not known here. 0 with no device.
    double LatencySeconds() const { return _latencySeconds; }

private:
    std::uint32_t _device = 0;
    double _latencySeconds = 0;
};

}
