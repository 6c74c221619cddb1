/*
 * Advances the clocks once a frame, then moves game time through the fixed steps that are due.
 */
#include "Engine/Base/GameTime.h"

#include <algorithm>

namespace Engine {

void GameTime::BeginFrame(double elapsed) {
    const double delta = std::min(elapsed, MaxDelta) * _scale;
    _now += delta;
    _delta = static_cast<float>(delta);
    _unscaledNow += elapsed;
    _unscaledDelta = static_cast<float>(elapsed);
    ++_frame;
}

bool GameTime::NextFixedStep() {
    // With game time at 0.05 and no step taken, this enters 0.02 and 0.04, then returns false.
    _inFixedStep = _fixedNow + FixedStep <= _now;
    if (_inFixedStep)
        _fixedNow += FixedStep;
    return _inFixedStep;
}

}
