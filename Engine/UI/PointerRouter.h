#pragma once

#include "Engine/Base/Handle.h"
#include "Engine/UI/ScrollView.h"

namespace Engine::UI {

/// Follows one finger over a tree of elements, and decides whether it presses a control or scrolls a list.
/// Points are on the panel.
class PointerRouter {
public:
    /// How far a finger may stray, in panel units, before its press becomes a drag.
    static constexpr float DragThreshold = 20;

    /// The topmost element that takes the pointer at a point of the coordinates of `element`'s parent.
    static Element* Pick(Element& element, Vec2 point);

    void Press(Element* target, Vec2 point);
    void Move(Vec2 point);
    void Release(Vec2 point);
    /// Ends the press without a click.
    void Cancel();
    static void Roll(Element* target, float notches);

private:
    void ScrollInstead(ScrollView& list, Vec2 point);

    Handle<Element> _pressed;
    Handle<ScrollView> _scrolled;
    Vec2 _pressedAt{0, 0};
    bool _hasStrayed = false;
};

}
