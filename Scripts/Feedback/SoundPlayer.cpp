/*
 * Plays one-shot sounds from the bank, each held back by the time it last started.
 */
#include "Scripts/Feedback/SoundPlayer.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Scene/Object.h"

namespace Kovalune::Feedback {

namespace {

constexpr float MinRepeatSeconds = 0.06f;

}

void SoundPlayer::OnCreate() {
    _source = Object().FindOrAdd<Engine::AudioSource>();
    _source->SetIgnoresPause(true);
}

void SoundPlayer::Play(Core::SoundId id, float gain, float minInterval) {
    if (_volume <= 0)
        return;

    const double now = Time().PreciseUnscaledNow();
    std::optional<double>& last = _lastPlayed[IndexOf(id)];
    if (last && now - *last < (minInterval < 0 ? MinRepeatSeconds : minInterval))
        return;
    // Refused calls are not recorded: asked for every 0.05 seconds, a sound with the default
    // interval plays at 0, 0.10 and 0.20.
    last = now;
    _source->PlayOneShot(_bank.Get(id), _volume * gain);
}

}
