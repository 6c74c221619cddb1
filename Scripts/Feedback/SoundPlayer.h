#pragma once

#include "Engine/Scene/Component.h"
#include "Scripts/Core/SoundBank.h"

#include <optional>

namespace Engine {
class AudioSource;
}

namespace Kovalune::Feedback {

/// Plays the effects, also while the game is paused, and keeps each sound from piling up on itself.
/// Give it an object of its own: it takes over that object's audio source, which must not be the drum's.
class SoundPlayer final : public Engine::Component {
public:
    explicit SoundPlayer(Core::SoundBank bank = Core::SoundBank()) : _bank(std::move(bank)) {}

    /// Silent when the same sound started less than `minInterval` real seconds ago; a negative interval stands for
    /// a short default.
    void Play(Core::SoundId id, float gain = 1, float minInterval = -1);

    float Volume() const { return _volume; }
    void SetVolume(float volume) { _volume = volume; }

    const Core::SoundBank& Bank() const { return _bank; }
    void SetBank(Core::SoundBank bank) { _bank = std::move(bank); }

private:
    void OnCreate() override;

    Core::SoundBank _bank;
    Engine::Handle<Engine::AudioSource> _source;
    std::array<std::optional<double>, Core::SoundCount> _lastPlayed; // unscaled time
    float _volume = 1;
};

}
