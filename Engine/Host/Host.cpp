/*
 * Works out the heard audio time by taking the output latency off the mixer's clock.
 */
#include "Engine/Host/Host.h"

#include "Engine/Audio/AudioMixer.h"

namespace Engine {

double Host::HeardAudioTime() {
    return Audio().Now() - OutputLatency();
}

}
