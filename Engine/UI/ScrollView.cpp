/*
 * Scrolls by translating a content element, with every change of offset going through `Show`.
 * While a finger drags, `Drag` places the content and `Animate` only measures speed; afterwards
 * `Animate` applies inertia, wheel and spring until `IsMoving` is false. `BeginDrag` and `Roll`
 * wake the element for that. Offsets outside 0 to `MaxOffset()` are stretches, and the spring
 * takes them back.
 */
#include "Engine/UI/ScrollView.h"

namespace Engine::UI {

namespace {

// Distances are panel units; rates are per second, for exponential decays.
constexpr float FrictionRate = 2.2f;
constexpr float EndBrakeRate = 28;
constexpr float SpringRate = 13;
constexpr float WheelRate = 22;
/// How fast the measured speed of the finger forgets earlier frames.
constexpr float TrackingRate = 30;

constexpr float RestSpeed = 15;
constexpr float FlyingSpeed = 250;
constexpr float TopSpeed = 12000;
constexpr float RestDistance = 0.5f;
constexpr float LongestStretch = 320;
constexpr float WheelNotch = 190;

float Decay(float rate, float seconds) {
    // The share that remains after a time. Two steps of 0.01 seconds leave as much as one of 0.02,
    // so decay does not depend on the frame rate.
    return std::exp(-rate * seconds);
}

/// How far an end gives way when pulled by `pull`: less and less.
float Stretch(float pull) {
    // A pull of 640 gives 640 * 320 / 1280 = 160, and no pull reaches 320.
    return pull * LongestStretch / (std::abs(pull) + 2 * LongestStretch);
}

float PullFor(float stretch) {
    // The inverse of `Stretch`: 160 gives back 640. The lower limit avoids dividing by zero at
    // full stretch.
    return 2 * stretch * LongestStretch / std::max(LongestStretch - std::abs(stretch), 1.0f);
}

}

ScrollView::ScrollView(FlexDirection direction) : _content(&Element::Add("content").NoShrink()) {
    _style.Scrolls = true;
    _style.Direction = _content->_style.Direction = direction;
    TakesPointer().Clip();
    // The ends move when either the window or the content changes size, so both are watched.
    OnGeometryChanged.Subscribe(*this, &ScrollView::KeepWithinEnds);
    _content->OnGeometryChanged.Subscribe(*this, &ScrollView::KeepWithinEnds);
}

float ScrollView::MaxOffset() const {
    return std::max(Along(_content->Bounds().Size() - ContentBox().Size()), 0.0f);
}

void ScrollView::SetOffset(float offset) {
    _velocity = _wheelLeft = 0;
    _pulledTo = std::max(offset, 0.0f);
    Show(_pulledTo);
    // Before the first layout the far end is unknown, so only the near one has been applied above.
    if (_measures.IsArranged)
        KeepWithinEnds();
    else
        Wake();
}

void ScrollView::ScrollTo(const Element& element) {
    const Rect wanted = element.PanelBounds().Mapped(_content->ToPanel().Inverse());
    const float showsEnd = Along(wanted.Max() - ContentBox().Size());
    // In a window of 600 at offset 0, an element from 700 to 800 needs offset 200 to show its end.
    // If it is longer than the window, the outer minimum favours its start.
    SetOffset(std::min(std::max(_offset, showsEnd), Along(wanted.Min())));
}

bool ScrollView::IsMoving() const {
    return _isDragged || _velocity != 0 || _wheelLeft != 0 || _offset != WithinEnds(_offset);
}

bool ScrollView::IsFlying() const {
    return std::abs(_velocity) > FlyingSpeed && _offset == WithinEnds(_offset);
}

void ScrollView::Show(float offset) {
    _offset = offset;
    _content->Translate(ScrollDirection() == FlexDirection::Row ? Vec2(-offset, 0) : Vec2(0, -offset));
}

void ScrollView::KeepWithinEnds() {
    // A layout during a drag must not undo the stretch under the finger.
    if (!_isDragged)
        Show(WithinEnds(_offset));
}

void ScrollView::BeginDrag(Vec2 point) {
    _isDragged = true;
    _velocity = _wheelLeft = _draggedThisFrame = 0;
    _fingerAt = Along(FromPanel(point));
    // Content caught while stretched is turned back into the pull that would cause it, so it does
    // not jump at the first movement.
    _pulledTo = WithinEnds(_offset) + PullFor(_offset - WithinEnds(_offset));
    Wake();
}

void ScrollView::Drag(Vec2 point) {
    const float fingerAt = Along(FromPanel(point));
    _draggedThisFrame += _fingerAt - fingerAt;
    _pulledTo += _fingerAt - fingerAt;
    _fingerAt = fingerAt;
    Show(WithinEnds(_pulledTo) + Stretch(_pulledTo - WithinEnds(_pulledTo)));
}

void ScrollView::EndDrag() {
    _isDragged = false;
    // Let go beyond an end, the content only springs back, without inertia.
    if (_offset != WithinEnds(_offset))
        _velocity = 0;
}

void ScrollView::Roll(float notches) {
    _velocity = 0;
    // Notches add up, but only as far as the ends: at offset 100 with 50 left, one notch aims for
    // -40, which becomes 0, so -100 is left.
    _wheelLeft = WithinEnds(_offset + _wheelLeft - notches * WheelNotch) - _offset;
    Wake();
}

bool ScrollView::Animate(float seconds) {
    if (_isDragged) {
        if (seconds > 0) {
            const float speed = std::clamp(_draggedThisFrame / seconds, -TopSpeed, TopSpeed);
            // Blends the new speed with earlier ones, so a single uneven frame does not decide the
            // throw.
            _velocity = Lerp(speed, _velocity, Decay(TrackingRate, seconds));
            _draggedThisFrame = 0;
        }
        return true;
    }

    // The last half unit is taken whole, since a decay alone would never arrive.
    const float wheelStep =
        std::abs(_wheelLeft) < RestDistance ? _wheelLeft : _wheelLeft * (1 - Decay(WheelRate, seconds));
    _wheelLeft -= wheelStep;
    const float offset = _offset + wheelStep + _velocity * seconds;
    const float beyond = std::clamp(offset - WithinEnds(offset), -LongestStretch, LongestStretch);
    // Beyond an end the speed dies much faster, leaving the spring to win.
    _velocity *= Decay(beyond == 0 ? FrictionRate : EndBrakeRate, seconds);
    if (std::abs(_velocity) < RestSpeed)
        _velocity = 0;
    Show(WithinEnds(offset) + (std::abs(beyond) < RestDistance ? 0 : beyond * Decay(SpringRate, seconds)));
    return IsMoving();
}

}
