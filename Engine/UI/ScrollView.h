#pragma once

#include "Engine/UI/Element.h"

namespace Engine::UI {

/// A window on a longer column or row, moved by dragging (with inertia and elastic ends) or by the wheel. It has no
/// scroll bar. What scrolls goes into `Content()`. One that grows takes the room that its siblings leave.
class ScrollView : public Styled<ScrollView, Element> {
public:
    explicit ScrollView(FlexDirection direction = FlexDirection::Column);

    Element& Content() const { return *_content; }
    /// Children belong in `Content()`.
    void Add() = delete;
    void Clear() = delete;

    FlexDirection ScrollDirection() const { return _content->GetStyle().Direction; }
    /// How far the content has scrolled from its start. Beyond the ends while they stretch.
    float Offset() const { return _offset; }
    float MaxOffset() const;
    /// Jumps there and stops. The next layout brings an offset beyond the end back.
    void SetOffset(float offset);
    /// Jumps by the least distance that shows the whole of an element of the content.
    void ScrollTo(const Element& element);
    bool IsMoving() const;

protected:
    bool Animate(float seconds) override;

private:
    friend class PointerRouter;

    float Along(Vec2 vector) const { return ScrollDirection() == FlexDirection::Row ? vector.x : vector.y; }
    float WithinEnds(float offset) const { return std::clamp(offset, 0.0f, MaxOffset()); }
    void Show(float offset);
    void KeepWithinEnds();
    /// Whether a touch now is meant to stop the list, rather than to press what flies past.
    bool IsFlying() const;
    void BeginDrag(Vec2 point);
    void Drag(Vec2 point);
    void EndDrag();
    void Roll(float notches);

    Element* _content;
    float _offset = 0;
    float _velocity = 0;  // units per second
    float _wheelLeft = 0; // distance that the wheel asked for and that is still to go
    bool _isDragged = false;
    float _pulledTo = 0; // the offset under the finger if the ends did not resist
    float _fingerAt = 0;
    float _draggedThisFrame = 0;
};

}
