/*
 * Finds the element under a pointer and carries a press through to a release, a cancellation or a
 * scroll. `_pressed` and `_scrolled` say who receives the movement, and a list takes over only
 * after the press has been cancelled. That choice is made once per press, when the finger first
 * strays beyond the threshold.
 */
#include "Engine/UI/PointerRouter.h"

#include <utility>

namespace Engine::UI {

namespace {

/// The nearest scroll view that is `element` or holds it, and that `suits`.
template <class Test>
ScrollView* ListAround(Element* element, Test suits) {
    for (; element; element = element->Parent())
        if (auto* list = dynamic_cast<ScrollView*>(element); list && suits(*list))
            return list;
    return nullptr;
}

}

Element* PointerRouter::Pick(Element& element, Vec2 point) {
    const Affine toParent = element.ToParent();
    // An element scaled to nothing has no inverse transform to map the point with.
    if (!element.IsDisplayed() || toParent.Magnification() == 0)
        return nullptr;
    point = toParent.Inverse().Point(point);
    const bool isInside = element.OwnBox().Contains(point);
    // Children may stick out of a parent that does not clip. They are tried last to first, because
    // later ones lie on top.
    if (isInside || !element.GetLook().Clips) {
        const auto children = element.Children();
        for (auto child = children.rbegin(); child != children.rend(); ++child)
            if (Element* picked = Pick(**child, point))
                return picked;
    }
    return isInside && element.IsTakingPointer() ? &element : nullptr;
}

void PointerRouter::Press(Element* target, Vec2 point) {
    Cancel();
    _pressedAt = point;
    _hasStrayed = false;
    // Touching a list in flight catches it, and nothing in it hears of the press.
    if (ScrollView* flying = ListAround(target, [](const ScrollView& list) { return list.IsFlying(); }))
        return ScrollInstead(*flying, point);

    _pressed = target;
    for (Element* element = target; element; element = element->Parent())
        element->OnPointerDown.Raise(point);
    // A handler above may have cancelled the press or removed the target.
    if (_pressed)
        _pressed->PointerPressed(point);
}

void PointerRouter::Move(Vec2 point) {
    if (_pressed && !_pressed->IsShown())
        Cancel();

    const Vec2 travel = point - _pressedAt;
    if (_pressed && !_hasStrayed && glm::length(travel) > DragThreshold) {
        _hasStrayed = true;
        const FlexDirection direction =
            std::abs(travel.x) > std::abs(travel.y) ? FlexDirection::Row : FlexDirection::Column;
        // Prefers the nearest list that runs the way the finger went, then settles for the nearest
        // of any direction.
        ScrollView* list = ListAround(_pressed.Get(), [&](auto& view) { return view.ScrollDirection() == direction; });
        if (!list)
            list = ListAround(_pressed.Get(), [](const ScrollView&) { return true; });
        // The drag starts at the threshold rather than under the finger: after a jump of 50 units
        // the list moves by the remaining 30.
        if (list && !_pressed->KeepsDrag(travel))
            ScrollInstead(*list, _pressedAt + ClampLength(travel, DragThreshold));
    }

    if (_scrolled)
        _scrolled->Drag(point);
    else if (_pressed)
        _pressed->PointerMoved(point);
}

void PointerRouter::Release(Vec2 point) {
    Move(point);
    // Taken out before `Cancel`, which would otherwise report a cancelled press. If `Move` has
    // just begun a scroll, nothing is left here and no release is sent.
    const Handle<Element> pressed = std::exchange(_pressed, nullptr);
    Cancel();
    if (pressed)
        pressed->PointerReleased(point);
}

void PointerRouter::Cancel() {
    // Emptied before the call, so a nested `Cancel` does not report the same press twice.
    if (const Handle<Element> pressed = std::exchange(_pressed, nullptr))
        pressed->PointerCancelled();
    if (const Handle<ScrollView> scrolled = std::exchange(_scrolled, nullptr))
        scrolled->EndDrag();
}

void PointerRouter::Roll(Element* target, float notches) {
    if (ScrollView* list = ListAround(target, [](const ScrollView& view) { return view.MaxOffset() > 0; }))
        list->Roll(notches);
}

void PointerRouter::ScrollInstead(ScrollView& list, Vec2 point) {
    Cancel();
    _scrolled = list;
    list.BeginDrag(point);
}

}
