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
    const BeatClock clock(Now() + LeadInSeconds, beatsPerMinute);
    TakeBackQueued(); // what the old play handed in
    _clock = clock;
    _beatsPerMinute = beatsPerMinute;
    _pattern = &pattern;
    _lastStep = -1;
    _queuedStep = -1;
    _mode = mode;
    _subdivision = 1;
    _intensity = 0;
}

void DrumConductor::Stop() {
    TakeBackQueued();
    _clock.reset();
}

void DrumConductor::SetTempo(float beatsPerMinute) {
    if (_clock) {
        // The beat keeps its place at the first sample not yet handed to the device, which is now when there is no
        // device: what was handed in keeps its time, and the steps still to come are handed in again on the new
        // clock, each once.
        const BeatClock clock = _clock->WithTempo(beatsPerMinute, Host().Audio().EarliestStart());
        const int queued = _queuedStep;
        const std::optional<int> first = TakeBackQueued();
        _clock = clock;
        if (first)
            for (int step = std::max(*first, 0); step <= queued; ++step)
                PlayStep(step, StepTime(step));
        _queuedStep = queued;
    }
    _beatsPerMinute = beatsPerMinute;
}

double DrumConductor::Now() const {
    return Host().Audio().Now();
}

double DrumConductor::HeardNow() const {
    return Host().HeardAudioTime();
}

float DrumConductor::Phase() const {
    // Narrowing could round the very end of a beat up to 1.
    return _clock ? std::min(static_cast<float>(_clock->Phase(HeardNow())), std::nextafter(1.0f, 0.0f)) : 0;
}

double DrumConductor::SecondsToNearestBeat() const {
    if (!_clock)
        return std::numeric_limits<double>::infinity();
    return BeatClock(_clock->StartTime(), _clock->BeatsPerMinute() * _subdivision).SecondsToNearestBeat(HeardNow());
}

void DrumConductor::Update() {
    // Frames are measured whether or not the drum plays, so that it knows them when it begins.
    _lead.SeeFrame(Time().UnscaledDelta());
    if (!_clock)
        return;
    if (Time().Scale() <= 0) {
        // A paused game plays no steps. Those handed in ahead are taken back, and handed in again when play resumes,
        // if their time has not passed by then.
        TakeBackQueued();
        return;
    }

    // A stall longer than the lead's cap passes over steps: only the newest of them still sounds, late.
    QueueSteps(Now() + _lead.Seconds(Host().Audio()));

    // Only the newest step heard counts: a beat that a slow frame passed over raises nothing.
    const int stepsPerBeat = _pattern->StepsPerBeat();
    const int step = Engine::FloorToInt(_clock->BeatPosition(HeardNow()) * stepsPerBeat);
    if (step <= _lastStep)
        return;
    _lastStep = step;
    if (step >= 0 && step % stepsPerBeat == 0)
        OnBeat.Raise(step / stepsPerBeat);
}

double DrumConductor::StepTime(int step) const {
    return _clock->StartTime() + _clock->SecondsPerBeat() * step / _pattern->StepsPerBeat();
}

void DrumConductor::QueueSteps(double until) {
    // Of the steps whose first sample went to the device before they could be handed in, the newest, the one that the
    // clock has reached, sounds at once, late; those before it are lost, as catching up would sound like a stumble.
    const double earliest = Host().Audio().EarliestStart();
    const int due = Engine::CeilToInt(_clock->BeatPosition(earliest) * _pattern->StepsPerBeat());
    if (const int reached = due - 1; reached > _queuedStep && reached >= 0) {
        _queuedStep = reached;
        PlayStep(reached, earliest);
    }
    for (int step = std::max({_queuedStep + 1, due, 0}); StepTime(step) <= until; ++step) {
        _queuedStep = step;
        PlayStep(step, StepTime(step));
    }
}

std::optional<int> DrumConductor::TakeBackQueued() {
    if (!_source || !_clock)
        return std::nullopt;
    const std::optional<double> first = _source->TakeBack();
    if (!first)
        return std::nullopt;
    // A step sounds on its own sample, or later when it was late: never before.
    constexpr double Rounding = 1e-6; // of a step
    const int step = Engine::FloorToInt(_clock->BeatPosition(*first) * _pattern->StepsPerBeat() + Rounding);
    _queuedStep = std::min(_queuedStep, step - 1);
    return step;
}

void DrumConductor::PlayStep(int step, double at) {
    if (!_source || _volume <= 0)
        return;

    const int stepsPerBeat = _pattern->StepsPerBeat();
    const int barStep = step % _pattern->StepsPerBar();
    if (_mode != DrumMode::Heartbeat)
        PlayTracks(barStep, _mode == DrumMode::Ambient ? 1 : _intensity, at);
    else if (barStep % stepsPerBeat == 0)
        Play(SoundId::DrumLow, barStep / stepsPerBeat % 2 == 0 ? StrongHeartbeat : WeakHeartbeat, at);
}

void DrumConductor::PlayTracks(int barStep, float intensity, double at) {
    for (const Music::RhythmTrack& track : _pattern->Tracks())
        if (const float gain = track.StepGain(barStep); gain > 0 && intensity >= track.MinIntensity())
            Play(track.Sound(), gain * track.Gain(), at);
}

void DrumConductor::Play(SoundId id, float gain, double at) {
    _source->PlayAt(_bank.Get(id), gain * _volume, at);
}

}
