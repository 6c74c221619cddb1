#pragma once

#include <algorithm>

namespace Engine::UI {

/// A value that takes `Seconds` to reach each new target, fast at first and then slowing down.
template <class T>
struct Transition {
    explicit Transition(T initial) : Value(initial), Start(initial), Target(initial) {}

    bool IsRunning() const { return Progress < 1; }

    void Begin(T newTarget) {
        Start = Value;
        Target = newTarget;
        Progress = 0;
    }

    void Finish() {
        Value = Target;
        Progress = 1;
    }

    void Advance(float elapsed) {
        Progress = Seconds > 0 ? std::min(Progress + elapsed / Seconds, 1.0f) : 1.0f;
        Value = IsRunning() ? Start + (Target - Start) * (Progress * (2 - Progress)) : Target;
    }

    T Value, Start, Target;
    float Seconds = 0;
    float Progress = 1;
};

}
