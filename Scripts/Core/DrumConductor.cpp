#include "Scripts/Core/DrumConductor.h"

#include "Engine/Audio/AudioMixer.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Host/Host.h"
#include "Engine/Scene/Object.h"

namespace Kovalune::Core {

namespace {

constexpr double LeadInSeconds = 0.1; // so that the frame that builds a night does not swallow its first beat
constexpr float StrongHeartbeat = 0.9f;
constexpr float WeakHeartbeat = 0.6f;

}

void DrumConductor::OnCreate() {
    _source = Object().Find<Engine::AudioSource>();
}

void DrumConductor::Begin(float beatsPerMinute, const Music::RhythmPattern& pattern, DrumMode mode) {
    _clock = BeatClock(Now() + LeadInSeconds, beatsPerMinute);
    _beatsPerMinute = beatsPerMinute;
    _pattern = &pattern;
    _lastStep = -1;
    _mode = mode;
    _subdivision = 1;
    _intensity = 0;
}

void DrumConductor::SetTempo(float beatsPerMinute) {
    if (_clock)
        _clock = _clock->WithTempo(beatsPerMinute, Now());
    _beatsPerMinute = beatsPerMinute;
}

double DrumConductor::Now() const {
    return Host().Audio().Now();
}

float DrumConductor::Phase() const {
    // Narrowing could round the very end of a beat up to 1.
    return _clock ? std::min(static_cast<float>(_clock->Phase(Now())), std::nextafter(1.0f, 0.0f)) : 0;
}

double DrumConductor::SecondsToNearestBeat() const {
    if (!_clock)
        return std::numeric_limits<double>::infinity();
    return BeatClock(_clock->StartTime(), _clock->BeatsPerMinute() * _subdivision).SecondsToNearestBeat(Now());
}

void DrumConductor::Update() {
    if (!_clock || Time().Scale() <= 0)
        return;

    // Only the newest step is played: catching up after a slow frame would sound like a stumble.
    const int stepsPerBeat = _pattern->StepsPerBeat();
    const int step = Engine::FloorToInt(_clock->BeatPosition(Now()) * stepsPerBeat);
    if (step <= _lastStep)
        return;
    _lastStep = step;

    PlayStep(step % _pattern->StepsPerBar());
    if (step % stepsPerBeat == 0)
        OnBeat.Raise(step / stepsPerBeat);
}

void DrumConductor::PlayStep(int barStep) {
    if (!_source || _volume <= 0)
        return;

    const int stepsPerBeat = _pattern->StepsPerBeat();
    if (_mode != DrumMode::Heartbeat)
        PlayTracks(barStep, _mode == DrumMode::Ambient ? 1 : _intensity);
    else if (barStep % stepsPerBeat == 0)
        Play(SoundId::DrumLow, barStep / stepsPerBeat % 2 == 0 ? StrongHeartbeat : WeakHeartbeat);
}

void DrumConductor::PlayTracks(int barStep, float intensity) {
    for (const Music::RhythmTrack& track : _pattern->Tracks())
        if (const float gain = track.StepGain(barStep); gain > 0 && intensity >= track.MinIntensity())
            Play(track.Sound(), gain * track.Gain());
}

void DrumConductor::Play(SoundId id, float gain) {
    _source->PlayOneShot(_bank.Get(id), gain * _volume);
}

}
