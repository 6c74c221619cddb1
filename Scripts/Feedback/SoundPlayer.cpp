#include "Scripts/Feedback/SoundPlayer.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Host/Host.h"
#include "Engine/Scene/Object.h"

namespace Kovalune::Feedback {

namespace {

constexpr float MinRepeatSeconds = 0.06f;

}

void SoundPlayer::OnCreate() {
    _source = Object().FindOrAdd<Engine::AudioSource>();
    _source->SetIgnoresPause(true);
}

void SoundPlayer::Update() {
    _lead.SeeFrame(Time().UnscaledDelta());
}

void SoundPlayer::Play(Core::SoundId id, float gain, float minInterval) {
    if (MayPlay(id, minInterval))
        _source->PlayOneShot(_bank.Get(id), _volume * gain);
}

void SoundPlayer::PlayAt(Core::SoundId id, double at, float gain, float minInterval) {
    if (MayPlay(id, minInterval))
        _source->PlayAt(_bank.Get(id), _volume * gain, at);
}

double SoundPlayer::Lead() const {
    return _lead.Seconds(Host().Audio());
}

bool SoundPlayer::MayPlay(Core::SoundId id, float minInterval) {
    if (_volume <= 0)
        return false;

    const double now = Time().PreciseUnscaledNow();
    std::optional<double>& last = _lastPlayed[IndexOf(id)];
    if (last && now - *last < (minInterval < 0 ? MinRepeatSeconds : minInterval))
        return false;
    last = now;
    return true;
}

}
