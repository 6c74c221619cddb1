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

private:
    struct Sample {
        Engine::Vec2 Position;
        double Time;
    };

    std::optional<Flick> Judge(double releaseTime) const;
    /// The finger at the window's start, or at the first sample that counts when it cannot be told.
    Sample WindowStart(double start) const;
    std::vector<Sample>::const_iterator FirstSince(double time) const;

    std::vector<Sample> _samples; // oldest first
    double _windowSeconds;
    float _minSpeed;
    float _minDistance;
};

}
