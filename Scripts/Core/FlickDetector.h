#pragma once

#include "Scripts/Core/Flick.h"

#include <optional>
#include <vector>

namespace Kovalune::Core {

/// Remembers the finger's last moments and decides, when it lifts, whether they were a flick.
class FlickDetector {
public:
    /// A flick covers `minDistance` world units, at `minSpeed` units per second, within its last `windowSeconds`.
    FlickDetector(double windowSeconds, float minSpeed, float minDistance);

    void AddSample(Engine::Vec2 position, double time);
    void Clear() { _samples.clear(); }

    /// The flick that ends at this time, if there is one. Forgets the samples either way.
    std::optional<Flick> TryRelease(double releaseTime);

    /// The same, told where the finger left the screen. A slow screen may have seen fewer than two of the finger's
    /// frames within the window of a longer press: the lift then counts as one more sample at the release time, so
    /// that a finger that moved until it lifted flicks, and one that held still gives none, at any frame rate.
    std::optional<Flick> TryRelease(double releaseTime, Engine::Vec2 lift);

private:
    struct Sample {
        Engine::Vec2 Position;
        double Time;
    };

    std::optional<Flick> Judge(double releaseTime, std::optional<Engine::Vec2> lift) const;
    std::optional<Flick> Judge(const Sample& first, const Sample& last) const;
    std::vector<Sample>::const_iterator FirstSince(double time) const;

    std::vector<Sample> _samples; // oldest first
    double _windowSeconds;
    float _minSpeed;
    float _minDistance;
};

}
