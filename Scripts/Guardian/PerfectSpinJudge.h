#pragma once

#include "Scripts/Guardian/SpinState.h"

#include <cmath>
#include <stdexcept>

namespace Kovalune::Guardian {

/// Grades a dash by its distance to the beat.
class PerfectSpinJudge {
public:
    /// The window lies on either side of the beat. Throws std::invalid_argument unless it is strictly positive.
    explicit PerfectSpinJudge(double windowSeconds) : _windowSeconds(windowSeconds) {
        if (!(windowSeconds > 0))
            throw std::invalid_argument("La fenêtre doit être strictement positive.");
    }

    SpinTiming Judge(double secondsToNearestBeat) const {
        return std::abs(secondsToNearestBeat) <= _windowSeconds ? SpinTiming::Perfect : SpinTiming::Normal;
    }

private:
    double _windowSeconds;
};

}
