#pragma once

#include "Scripts/UI/UiKit.h"

namespace Engine {
class GameTime;
}

namespace Kovalune::UI {

/// A drawn hand with one finger out, to mime gestures with. A ring ripples from the fingertip while it presses.
class FingerHint final : public Styled<FingerHint, Element> {
public:
    /// The fingertip, in the hand's own coordinates.
    static constexpr Engine::Vec2 Tip{70, 24};

    explicit FingerHint(const Engine::GameTime& time);

    /// Puts the fingertip at `tip`, in the parent's coordinates.
    void Point(Engine::Vec2 tip, bool pressed, float opacity);
    void Hide() { Opacity(0); }

private:
    const Engine::GameTime& _time;
    Element& _ripple;
};

}
