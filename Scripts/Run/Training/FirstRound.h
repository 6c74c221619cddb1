#pragma once

#include "Engine/Base/Event.h"

namespace Kovalune::Run::Training {

/// The lessons of the practice night, in the order they are taught.
enum class RoundStep { Glide, Relight, Chase, PerfectSpin, Trance, Done };

/// What the coach's finger mimes.
enum class RoundGesture { None, Drag, Flick, Circle };

/// How far the player has come in the practice night.
class FirstRound {
public:
    Engine::Event<RoundStep> OnStepCompleted; ///< Raised once `Step` has moved on.

    /// Counts a success, unless `step` is not the one being taught.
    bool Succeed(RoundStep step);
    /// Goes back to the first lesson.
    void Restart();

    RoundStep Step() const { return _step; }
    int Successes() const { return _successes; }
    /// The successes that the current step needs.
    int Goal() const;
    bool IsDone() const { return _step == RoundStep::Done; }

private:
    RoundStep _step = RoundStep::Glide;
    int _successes = 0;
};

}
