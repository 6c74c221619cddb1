#include "Engine/Audio/AudioSource.h"

#include "Engine/Audio/AudioMixer.h"
#include "Engine/Host/Host.h"

namespace Engine {

void AudioSource::PlayOneShot(const SharedClip& clip, float gain) const {
    Host().Audio().Play(clip, gain, _ignoresPause);
}

}
