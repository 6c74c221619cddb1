#pragma once

#include "Engine/UI/Label.h"

namespace Engine::UI {

/// A label that is clicked by a press and a release on it. `Panel::OnTap` is raised first, then its action runs.
class Button : public TextStyled<Button, Label> {
public:
    explicit Button(std::string_view text = {}, std::function<void()> action = {});

    bool IsEnabled() const { return _isEnabled; }
    /// A disabled button still stops touches, but does not react.
    Button& SetEnabled(bool isEnabled) { return Assign(_isEnabled, isEnabled); }
    /// Its scale while a finger is on it.
    Button& PressedScale(float scale) { return Assign(_pressedScale, scale); }
    bool IsPressed() const { return _isPressed; }

protected:
    void PointerPressed(Vec2 point) override;
    void PointerMoved(Vec2 point) override;
    void PointerReleased(Vec2 point) override;
    void PointerCancelled() override;

private:
    void SetPressed(bool isPressed);
    bool IsUnder(Vec2 point) const;

    std::function<void()> _action;
    float _pressedScale = 1;
    bool _isEnabled = true;
    bool _isPressed = false;
};

}
