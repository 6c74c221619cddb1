/*
 * Draws a track with a thumb and turns finger positions into values. `ThumbCenter` serves both
 * ways, so the thumb lands where the finger points. A press changes nothing by itself; a slide
 * past the threshold or a release does.
 */
#include "Engine/UI/Slider.h"

#include "Engine/UI/Drawing/Canvas.h"
#include "Engine/UI/PointerRouter.h"

namespace Engine::UI {

namespace {

constexpr float DefaultHeight = 48;
/// The thickness of the track, as a share of the thumb's.
constexpr float TrackShare = 0.3f;

}

Slider::Slider(const ControlColors& colors) : _colors(colors) {
    TakesPointer().NoShrink().Height(DefaultHeight);
}

void Slider::SetValue(float value) {
    // NaN becomes 0, as it would differ even from itself in `SlideTo`.
    _value = std::isnan(value) ? 0 : Clamp01(value);
}

Vec2 Slider::PointOf(float value) const {
    return ToPanel().Point(ThumbCenter(value));
}

Vec2 Slider::ThumbCenter(float value) const {
    const Rect box = ContentBox();
    // The thumb stays inside the box: at 300 by 48 its centre runs from 24 to 276.
    return {Lerp(box.X + box.Height / 2, box.XMax() - box.Height / 2, value), box.Center().y};
}

void Slider::DrawContent(Canvas& canvas) {
    const Rect box = ContentBox();
    const Vec2 thumb = ThumbCenter(_value);
    const Rect track = Rect::Around(box.Center(), {box.Width, box.Height * TrackShare});
    canvas.FillBox(track, Vec2(track.Height / 2), _colors.Track);
    canvas.FillBox({track.X, track.Y, thumb.x - track.X, track.Height}, Vec2(track.Height / 2), _colors.Active);
    canvas.FillBox(Rect::Around(thumb, Vec2(box.Height)), Vec2(box.Height / 2), _colors.Thumb);
}

// Nothing moves until the press is known not to be the start of a scroll.
void Slider::PointerPressed(Vec2 point) {
    _pressedAt = point;
    _isSliding = false;
}

void Slider::PointerMoved(Vec2 point) {
    // Once sliding, it goes on even if the finger returns to where it began.
    _isSliding = _isSliding || glm::distance(point, _pressedAt) > PointerRouter::DragThreshold;
    if (_isSliding)
        SlideTo(point);
}

void Slider::PointerReleased(Vec2 point) {
    // A tap without sliding jumps to the point as well.
    SlideTo(point);
}

bool Slider::KeepsDrag(Vec2 direction) const {
    // Mostly sideways drags, and exact diagonals, stay here; steeper ones may go to a surrounding
    // list.
    return std::abs(direction.x) >= std::abs(direction.y);
}

void Slider::SlideTo(Vec2 point) {
    const float value = InverseLerp(ThumbCenter(0).x, ThumbCenter(1).x, FromPanel(point).x);
    // A release where the last move ended raises no second event.
    if (value != _value) {
        _value = value;
        OnChanged.Raise(value);
    }
}

}
