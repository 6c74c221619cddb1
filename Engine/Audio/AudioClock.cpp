#include "Engine/Audio/AudioClock.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

/// The fit remembers about this many reports: ten seconds of 1024-frame buffers.
constexpr int Memory = 450;

/// A report this far off is a late start or a stall, not jitter.
constexpr double GapSeconds = 0.15;

/// No device's rate is further off than this; the first reports may suggest otherwise.
constexpr double MaxRateError = 0.02;

constexpr double LeanSeconds = 0.25;
constexpr double MaxLean = 0.03;

}

void AudioClock::Report(double at, double played) {
    const double expected = Line(at);
    double error = played + _gaps - expected;
    if (std::abs(error) > GapSeconds) {
        _gaps -= error;
        error = 0;
        _reports = 0;
    }

    // The gains of a least-squares line through evenly spaced points.
    _reports = std::min(_reports + 1, Memory);
    const double count = _reports;
    const double interval = at - _lineAt;
    _linePosition = expected + error * 2 * (2 * count - 1) / (count * (count + 1));
    _lineAt = at;
    if (_reports > 1 && interval > 0) {
        // Callbacks may come in bursts: what counts is their mean spacing, which is the length of a buffer.
        const double spacing = std::max(played - _lastPlayed, interval / 2);
        _rate = std::clamp(_rate + error / spacing * 6 / (count * (count + 1)), 1 - MaxRateError, 1 + MaxRateError);
    }
    _lastPlayed = played;
}

double AudioClock::Read(double at) {
    const double elapsed = at - _readAt;
    if (elapsed <= 0)
        return _value;
    _readAt = at;
    _value += elapsed * _rate;
    const double lean = (Line(at) - _value) * std::min(elapsed / LeanSeconds, 1.0);
    _value += std::clamp(lean, -MaxLean * elapsed, MaxLean * elapsed);
    return _value;
}

}
