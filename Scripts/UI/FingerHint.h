#pragma once

#include "Scripts/UI/UiKit.h"

namespace Engine {
class GameTime;
}

namespace Kovalune::UI {

/// A drawn hand with one finger out, to mime gestures with. A ring ripples from the fingertip while it presses.
class FingerHint final : public Styled<FingerHint, Element> {
public:
    /// The right hand's fingertip, in the hand's own coordinates. The left hand is its mirror image.
    static constexpr Engine::Vec2 Tip{70, 24};

    explicit FingerHint(const Engine::GameTime& time);

    /// Puts the fingertip at `tip`, in the parent's coordinates. The right hand lies to the right of its fingertip and
    /// below it; the left hand, to the left and below.
    void Point(Engine::Vec2 tip, bool pressed, float opacity, bool leftHanded = false);
    void Hide() { Opacity(0); }

    /// The fingertip of the hand shown, in its own coordinates.
    Engine::Vec2 OwnTip() const { return _tip; }
    /// What the drawn hand covers, unpressed, around a fingertip at the origin.
    static Engine::Rect Reach(bool leftHanded);
    /// What it covers where it is, unpressed, in the parent's coordinates.
    Engine::Rect Covers() const;

private:
    const Engine::GameTime& _time;
    Element& _ripple;
    Engine::Vec2 _tip = Tip;
    bool _isLeftHanded = false;
};

}
