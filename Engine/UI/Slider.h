#pragma once

#include "Engine/UI/Element.h"

namespace Engine::UI {

/// The colours of a slider or a toggle.
struct ControlColors {
    Color Track{0.25f, 0.25f, 0.3f, 1};
    Color Active{0.4f, 0.7f, 1, 1}; ///< The part of the track that is filled, or all of it when switched on.
    Color Thumb{1, 1, 1, 1};
};

/// Chooses a value from 0 to 1 along a horizontal track. The thumb is as large as the slider is high.
class Slider : public Styled<Slider, Element> {
public:
    explicit Slider(const ControlColors& colors = {});

    Event<float> OnChanged; ///< Raised by the player's changes only.

    float Value() const { return _value; }
    void SetValue(float value);
    /// The panel point at which the thumb stands for `value`.
    Vec2 PointOf(float value) const;

protected:
    void DrawContent(Canvas& canvas) override;
    void PointerPressed(Vec2 point) override;
    void PointerMoved(Vec2 point) override;
    void PointerReleased(Vec2 point) override;
    bool KeepsDrag(Vec2 direction) const override;

private:
    Vec2 ThumbCenter(float value) const;
    void SlideTo(Vec2 point);

    ControlColors _colors;
    float _value = 0;
    Vec2 _pressedAt{0, 0};
    bool _isSliding = false;
};

}
