/*
 * Draws a sliding switch and flips it when the pointer is released on it. The state changes at
 * once; the thumb's transition follows it, and drawing reads only that transition, so position and
 * track colour move together.
 */
#include "Engine/UI/Toggle.h"

#include "Engine/UI/Drawing/Canvas.h"

namespace Engine::UI {

namespace {

constexpr float TrackWidth = 104;
constexpr float TrackHeight = 60;
constexpr float ThumbInset = 6;
constexpr float SlideSeconds = 0.12f;

}

Toggle::Toggle(const ControlColors& colors) : _colors(colors) {
    TakesPointer().NoShrink().Size(TrackWidth, TrackHeight);
    _thumb.Seconds = SlideSeconds;
}

// Begin sets the target and Finish jumps to it, so no slide is seen and OnChanged is not raised.
void Toggle::SetValue(bool isOn) {
    _isOn = isOn;
    _thumb.Begin(isOn ? 1.0f : 0.0f);
    _thumb.Finish();
}

void Toggle::DrawContent(Canvas& canvas) {
    const Rect track = ContentBox();
    const float radius = track.Height / 2;
    // The thumb's centre stays a radius away from both ends: on a track 104 by 60 it runs from 30
    // to 74.
    const Vec2 thumb(Lerp(track.X + radius, track.XMax() - radius, _thumb.Value), track.Center().y);
    canvas.FillBox(track, Vec2(radius), Lerp(_colors.Track, _colors.Active, _thumb.Value));
    canvas.FillBox(Rect::Around(thumb, Vec2(2 * (radius - ThumbInset))), Vec2(radius - ThumbInset), _colors.Thumb);
}

bool Toggle::Animate(float seconds) {
    _thumb.Advance(seconds);
    return _thumb.IsRunning();
}

void Toggle::PointerReleased(Vec2 point) {
    // A finger that slides off before lifting changes nothing.
    if (!PanelBounds().Contains(point))
        return;
    _isOn = !_isOn;
    _thumb.Begin(_isOn ? 1.0f : 0.0f);
    Wake();
    OnChanged.Raise(_isOn);
}

}
