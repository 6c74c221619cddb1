/*
 * Tracks a slowly fading peak of the frame lengths and turns it into a lead time.
 */
#include "Scripts/Core/SoundLead.h"

#include "Engine/Audio/AudioMixer.h"

#include <algorithm>

namespace Kovalune::Core {

namespace {

constexpr double LeadFrames = 2.25;
constexpr double FrameMemory = 0.995;
constexpr double LongestFrameLead = 0.1;

}

void SoundLead::SeeFrame(double seconds) {
    // A longer frame counts at once; a shorter one only lets the peak fade by 0.5 %.
    _longestFrame = std::max(std::min(seconds, LongestFrameLead), _longestFrame * FrameMemory);
}

double SoundLead::Seconds(const Engine::AudioMixer& mixer) const {
    return LeadFrames * _longestFrame + mixer.BufferSeconds();
}

}
