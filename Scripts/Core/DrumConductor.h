#pragma once

#include "Engine/Scene/Component.h"
#include "Scripts/Core/BeatClock.h"
#include "Scripts/Core/Music/RhythmPattern.h"
#include "Scripts/Core/SoundBank.h"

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
class DrumConductor final : public Engine::Component {
public:
    /// Carries the whole beats since `Begin`. A beat that a slow frame passes over is not raised.
    Engine::Event<int> OnBeat;

    explicit DrumConductor(SoundBank bank = SoundBank()) : _bank(std::move(bank)) {}

    /// Starts afresh, a tenth of a second from now, with no intensity and no subdivision. The pattern must outlive the
    /// drum, as the library's do. Throws std::invalid_argument for a tempo that is not positive.
    void Begin(float beatsPerMinute, const Music::RhythmPattern& pattern, DrumMode mode = DrumMode::Night);

    /// Sounds that have started play out.
    void Stop() { _clock.reset(); }

    /// Changes the tempo without a jump in the beat.
    void SetTempo(float beatsPerMinute);

    bool IsRunning() const { return _clock.has_value(); }
    float BeatsPerMinute() const { return _beatsPerMinute; }
    double SecondsPerBeat() const { return 60.0 / _beatsPerMinute; }

    /// The rhythm last begun; null before the first.
    const Music::RhythmPattern* Pattern() const { return _pattern; }

    /// The audio clock, in seconds.
    double Now() const;

    /// How far the current whole beat has run, in [0, 1); 0 when stopped.
    float Phase() const;

    /// To the nearest beat or sub-beat: positive when late, negative when early, infinite when stopped.
    double SecondsToNearestBeat() const;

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

    void PlayStep(int barStep);
    void PlayTracks(int barStep, float intensity);
    void Play(SoundId id, float gain);

    float _beatsPerMinute = 100;
    Engine::Handle<Engine::AudioSource> _source;
    SoundBank _bank;
    const Music::RhythmPattern* _pattern = nullptr;
    std::optional<BeatClock> _clock; // only while running
    int _lastStep = -1;
    float _volume = 1;
    float _intensity = 0;
    DrumMode _mode = DrumMode::Night;
    int _subdivision = 1;
};

}
