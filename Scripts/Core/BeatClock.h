#pragma once

namespace Kovalune::Core {

/// The arithmetic of a steady tempo. Times are seconds on the audio clock.
class BeatClock {
public:
    /// Throws std::invalid_argument for a tempo that is not strictly positive.
    BeatClock(double startTime, double beatsPerMinute);

    /// When beat 0 begins.
    double StartTime() const { return _startTime; }
    double BeatsPerMinute() const { return _beatsPerMinute; }
    double SecondsPerBeat() const { return 60 / _beatsPerMinute; }

    /// Beats since the start, with their fraction; negative before it.
    double BeatPosition(double time) const { return (time - _startTime) / SecondsPerBeat(); }
    int BeatIndex(double time) const;

    /// How far the current beat has run, in [0, 1).
    double Phase(double time) const;

    /// Positive when late, negative when early.
    double SecondsToNearestBeat(double time) const;
    double NextBeatTime(double time) const;

    /// A clock at another tempo that is at the same beat position at `atTime`.
    BeatClock WithTempo(double beatsPerMinute, double atTime) const;

private:
    double _startTime;
    double _beatsPerMinute;
};

}
