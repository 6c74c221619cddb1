#pragma once

namespace Engine {

/// Follows how much sound a device has played, without the jitter of its callbacks.
///
/// A line is fitted through the device's reports; the clock runs on the monotonic clock and leans toward that line,
/// so it never jumps or runs back. With no report it is the monotonic clock. All times are seconds.
class AudioClock {
public:
    /// At the monotonic time `at`, the device had played `played` seconds.
    void Report(double at, double played);

    double Read(double at);

    /// How far the clock has run ahead of the device's count, through late starts and stalls: the device has played
    /// `clock - Gaps()` seconds when the clock reads `clock`.
    double Gaps() const { return _gaps; }

private:
    double Line(double at) const { return _linePosition + (at - _lineAt) * _rate; }

    double _lineAt = 0;
    double _linePosition = 0;
    double _rate = 1;
    double _gaps = 0; // time that passed with the device not playing
    double _lastPlayed = 0;
    int _reports = 0;

    double _readAt = 0;
    double _value = 0;
};

}
