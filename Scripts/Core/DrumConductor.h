#pragma once

#include "Engine/Scene/Component.h"
#include "Scripts/Core/BeatClock.h"
#include "Scripts/Core/Music/RhythmPattern.h"
#include "Scripts/Core/SoundBank.h"
#include "Scripts/Core/SoundLead.h"

#include <optional>

namespace Engine {
class AudioSource;
}

namespace Kovalune::Core {

enum class DrumMode {
    Night,     ///< Voices join in as the intensity rises.
    Heartbeat, ///< Only a low drum, on the beats.
    Ambient,   ///< Every voice.
};

/// The game's drummer and its metronome: it plays a rhythm on the audio clock, and every judgement of timing asks it.
/// It sounds through the audio source of its own object, and keeps time silently when there is none.
///
/// Each step is handed to the mixer a little ahead, with its time, so that it sounds on its own sample whatever the
/// frames; beats are counted and judged on the clock as the player hears it. A stall longer than that lead passes over
/// steps: the newest of them sounds at once, late, and the others are lost.
class DrumConductor final : public Engine::Component {
public:
    /// Carries the whole beats since `Begin`, in the frame in which the beat is heard. A beat that a slow frame passes
    /// over is not raised.
    Engine::Event<int> OnBeat;

    explicit DrumConductor(SoundBank bank = SoundBank()) : _bank(std::move(bank)) {}

    /// Starts afresh, a tenth of a second from now, with no intensity and no subdivision. The pattern must outlive the
    /// drum, as the library's do. Throws std::invalid_argument for a tempo that is not positive.
    void Begin(float beatsPerMinute, const Music::RhythmPattern& pattern, DrumMode mode = DrumMode::Night);

    /// Sounds that have started play out; steps handed in ahead of their time are taken back.
    void Stop();

    /// Changes the tempo without a jump in the beat, from the first sample that the device has not taken yet.
    void SetTempo(float beatsPerMinute);

    bool IsRunning() const { return _clock.has_value(); }
    float BeatsPerMinute() const { return _beatsPerMinute; }
    double SecondsPerBeat() const { return 60.0 / _beatsPerMinute; }

    /// The rhythm last begun; null before the first.
    const Music::RhythmPattern* Pattern() const { return _pattern; }

    /// The audio clock, in seconds: the steps are timed on it.
    double Now() const;

    /// The audio clock as the player hears it, a little behind `Now`: the beats are counted and judged on it.
    double HeardNow() const;

    /// How far the current whole beat has run as it is heard, in [0, 1); 0 when stopped.
    float Phase() const;

    /// From the time heard to the nearest beat or sub-beat: positive when late, negative when early, infinite when
    /// stopped.
    double SecondsToNearestBeat() const;

    const SoundBank& Bank() const { return _bank; }

    float Volume() const { return _volume; }
    void SetVolume(float volume) { _volume = volume; }

    /// From 0 to 1: which voices play in `Night` mode.
    float Intensity() const { return _intensity; }
    void SetIntensity(float intensity) { _intensity = intensity; }

    DrumMode Mode() const { return _mode; }
    void SetMode(DrumMode mode) { _mode = mode; }

    /// How many moments of each beat count as on the beat; 1 at least.
    int Subdivision() const { return _subdivision; }
    void SetSubdivision(int subdivision) { _subdivision = std::max(subdivision, 1); }

private:
    void OnCreate() override;
    void Update() override;

    /// Seconds on the audio clock.
    double StepTime(int step) const;

    /// Hands the mixer every step due up to that time that it can still start on its own sample, and the newest of
    /// those that it cannot, at once.
    void QueueSteps(double until);

    /// Takes back the steps handed in that have not started, and gives the first of them.
    std::optional<int> TakeBackQueued();

    void PlayStep(int step, double at);
    void PlayTracks(int barStep, float intensity, double at);
    void Play(SoundId id, float gain, double at);

    float _beatsPerMinute = 100;
    Engine::Handle<Engine::AudioSource> _source;
    SoundBank _bank;
    const Music::RhythmPattern* _pattern = nullptr;
    std::optional<BeatClock> _clock; // only while running
    int _lastStep = -1;              // the last step heard
    int _queuedStep = -1;            // the last step handed to the mixer, or passed over
    SoundLead _lead;
    float _volume = 1;
    float _intensity = 0;
    DrumMode _mode = DrumMode::Night;
    int _subdivision = 1;
};

}
