#pragma once

namespace Engine {

/// The frame's clocks, in seconds. Game time follows the time scale and stands still in a pause; unscaled time does
/// not. Both hold one value for a whole frame, except that game time is the step's own during a fixed step.
class GameTime {
public:
    static constexpr float FixedDelta = 0.02f;

    /// The most that one frame moves game time, which is also the cap on catching up with fixed steps.
    static constexpr double MaxDelta = 0.2;

    float Now() const { return static_cast<float>(PreciseNow()); }
    double PreciseNow() const { return _inFixedStep ? _fixedNow : _now; }
    float Delta() const { return _inFixedStep ? FixedDelta : _delta; }

    float UnscaledNow() const { return static_cast<float>(_unscaledNow); }
    double PreciseUnscaledNow() const { return _unscaledNow; }
    float UnscaledDelta() const { return _unscaledDelta; }

    float Scale() const { return _scale; }
    void SetScale(float scale) { _scale = scale; }

    /// Frames begun so far.
    long Frame() const { return _frame; }

    /// How far game time has got from the last fixed step to the next, from 0 to 1.
    float FixedBlend() const { return static_cast<float>((_now - _fixedNow) / FixedStep); }

    void BeginFrame(double elapsed);

    /// Enters the next fixed step that is due, or returns to the frame's own time when none is left.
    bool NextFixedStep();

private:
    static constexpr double FixedStep = 0.02;

    double _now = 0;
    double _fixedNow = 0;
    double _unscaledNow = 0;
    float _delta = 0;
    float _unscaledDelta = 0;
    float _scale = 1;
    long _frame = 0;
    bool _inFixedStep = false;
};

}
