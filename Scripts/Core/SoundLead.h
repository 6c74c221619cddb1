#pragma once

namespace Engine {
class AudioMixer;
}

namespace Kovalune::Core {

/// How long before its time a sound is handed to the mixer, so that it still starts on its own sample: two frames and
/// the device's buffer, with a quarter of a frame to spare, so that a screen that misses one refresh loses nothing.
///
/// The frame is the longest seen lately, forgotten by half in about two seconds at 60 frames a second. It is capped:
/// after a long stall a late sound is better lost or started at once than every sound held that far ahead.
class SoundLead {
public:
    /// Once a frame, with its real length in seconds.
    void SeeFrame(double seconds);

    /// In seconds.
    double Seconds(const Engine::AudioMixer& mixer) const;

private:
    double _longestFrame = 1.0 / 30; // seconds, lately; a guess until frames are seen
};

}
