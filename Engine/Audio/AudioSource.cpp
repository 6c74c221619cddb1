/*
 * Passes calls to the host's mixer with `this` as the source, by which `TakeBack` finds the sounds
 * of this component alone.
 */
#include "Engine/Audio/AudioSource.h"

#include "Engine/Audio/AudioMixer.h"
#include "Engine/Host/Host.h"

namespace Engine {

void AudioSource::PlayOneShot(const SharedClip& clip, float gain) const {
    Host().Audio().Play(clip, gain, _ignoresPause, this);
}

void AudioSource::PlayAt(const SharedClip& clip, float gain, double at) const {
    Host().Audio().PlayAt(clip, gain, at, this);
}

std::optional<double> AudioSource::TakeBack() const {
    return Host().Audio().TakeBack(this);
}

}
