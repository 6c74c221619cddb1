/*
 * Turns pointer events into a pressed look and, when the release is still on the button, a click.
 */
#include "Engine/UI/Button.h"

#include "Engine/UI/Panel.h"

namespace Engine::UI {

Button::Button(std::string_view text, std::function<void()> action) : TextStyled(text), _action(std::move(action)) {
    TakesPointer().Centered();
}

void Button::PointerPressed(Vec2) {
    SetPressed(_isEnabled);
}

// Sliding off lets the button go, and sliding back presses it again.
void Button::PointerMoved(Vec2 point) {
    SetPressed(_isEnabled && IsUnder(point));
}

void Button::PointerReleased(Vec2 point) {
    // Tested before `SetPressed` changes the scale that `IsUnder` reads.
    const bool isClicked = _isEnabled && IsUnder(point);
    SetPressed(false);
    if (!isClicked)
        return;
    GetPanel()->OnTap.Raise();
    if (_action)
        _action();
}

void Button::PointerCancelled() {
    SetPressed(false);
}

void Button::SetPressed(bool isPressed) {
    if (isPressed != _isPressed) {
        _isPressed = isPressed;
        Scale(isPressed ? _pressedScale : 1.0f);
    }
}

// A pressed button shrinks, and must not slip from under a finger that has not moved.
bool Button::IsUnder(Vec2 point) const {
    // Drawn 90 wide at scale 0.9, it is tested as 100 wide; at a scale above 1 the drawn size
    // counts.
    const Rect drawn = PanelBounds();
    return Rect::Around(drawn.Center(), glm::max(drawn.Size(), drawn.Size() / CurrentScale())).Contains(point);
}

}
