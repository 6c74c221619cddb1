/*
 * Counts successes for the lesson being taught and moves to the next once its goal is met.
 */
#include "Scripts/Run/Training/FirstRound.h"

namespace Kovalune::Run::Training {

bool FirstRound::Succeed(RoundStep step) {
    if (step != _step || IsDone())
        return false;
    if (++_successes >= Goal()) {
        // The step and count change before the event, so listeners already see the next lesson.
        _step = static_cast<RoundStep>(static_cast<int>(step) + 1);
        _successes = 0;
        OnStepCompleted.Raise(step);
    }
    return true;
}

void FirstRound::Restart() {
    _step = RoundStep::Glide;
    _successes = 0;
}

int FirstRound::Goal() const {
    switch (_step) {
    case RoundStep::Glide:
    case RoundStep::PerfectSpin: return 2;
    case RoundStep::Done: return 0;
    default: return 1;
    }
}

}
