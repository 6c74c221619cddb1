#pragma once

#include "Engine/UI/Slider.h"

namespace Engine::UI {

/// An on-off switch, already of a size for a finger (104 by 60): it needs no scaling.
class Toggle : public Styled<Toggle, Element> {
public:
    explicit Toggle(const ControlColors& colors = {});

    Event<bool> OnChanged; ///< Raised by the player's changes only.

    bool Value() const { return _isOn; }
    void SetValue(bool isOn);

protected:
    void DrawContent(Canvas& canvas) override;
    bool Animate(float seconds) override;
    void PointerReleased(Vec2 point) override;

private:
    ControlColors _colors;
    bool _isOn = false;
    Transition<float> _thumb{0.0f}; // 0 at the left end, 1 at the right one
};

}
