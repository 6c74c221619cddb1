#include "Engine/Host/AudioDevice.h"

#include "Engine/Audio/AudioMixer.h"
#include "Engine/Base/FileDescriptor.h"
#include "Engine/Base/Log.h"

#include <SDL2/SDL.h>
#include <fcntl.h>

namespace Engine {

namespace {

constexpr Uint16 BufferFrames = 512;       // 12 ms
constexpr Uint16 DummyBufferFrames = 1024; // SDL's dummy driver runs fast on anything shorter

void Feed(void* mixer, Uint8* buffer, int bytes) {
    static_cast<AudioMixer*>(mixer)->Mix({reinterpret_cast<float*>(buffer), bytes / sizeof(float)});
}

SDL_AudioDeviceID Open(AudioMixer& mixer, SDL_AudioSpec& obtained) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return 0;
    SDL_AudioSpec format{};
    format.freq = AudioClip::SampleRate;
    format.format = AUDIO_F32SYS;
    format.channels = 1;
    format.samples = std::string_view(SDL_GetCurrentAudioDriver()) == "dummy" ? DummyBufferFrames : BufferFrames;
    format.callback = Feed;
    format.userdata = &mixer;
    obtained = format;
    // With no changes allowed, SDL converts to this format; only the buffer's length may still differ.
    return SDL_OpenAudioDevice(nullptr, 0, &format, &obtained, 0);
}

/// The system's sound libraries print a page of complaints while they look for a card that is not there.
SDL_AudioDeviceID OpenQuietly(AudioMixer& mixer, SDL_AudioSpec& obtained) {
    const FileDescriptor errors(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0));
    if (errors.Number() < 0)
        return Open(mixer, obtained);
    const FileDescriptor nowhere(open("/dev/null", O_WRONLY | O_CLOEXEC));
    dup2(nowhere.Number(), STDERR_FILENO);
    const SDL_AudioDeviceID device = Open(mixer, obtained);
    dup2(errors.Number(), STDERR_FILENO);
    return device;
}

}

AudioDevice::AudioDevice(AudioMixer& mixer) {
    SDL_AudioSpec obtained{};
    _device = OpenQuietly(mixer, obtained);
    if (_device == 0) {
        Log::Warning("No audio device, so the game is silent ({}).", SDL_GetError());
        return;
    }
    mixer.AttachDevice(obtained.samples);
    _latencySeconds = static_cast<double>(obtained.samples) / AudioClip::SampleRate;
    SDL_PauseAudioDevice(_device, 0);
}

AudioDevice::~AudioDevice() {
    if (_device != 0)
        SDL_CloseAudioDevice(_device);
}

}
