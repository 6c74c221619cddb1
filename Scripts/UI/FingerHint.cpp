#include "Scripts/UI/FingerHint.h"

#include "Engine/Base/GameTime.h"
#include "Engine/UI/Painter.h"

#include <array>

namespace Kovalune::UI {

using Engine::Color;
using Engine::Vec2;

namespace {

constexpr Vec2 BoxSize{210, 300};
constexpr float OutlineWidth = 10; // both sides together
constexpr float Tilt = -20;        // degrees, clockwise
constexpr float CuffY = 272;
constexpr float PressedScale = 0.9f;
constexpr float RippleSize = 150;
constexpr float RipplesPerSecond = 1.6f;

struct Line {
    Vec2 From, To;
    float Width;
};

constexpr std::array Bones{
    Line{{70, 42}, {72, 170}, 36},    // the pointing finger
    Line{{106, 138}, {106, 170}, 32}, // three folded fingers
    Line{{136, 146}, {136, 176}, 30}, //
    Line{{163, 158}, {162, 182}, 26}, //
    Line{{92, 198}, {138, 198}, 80},  // the palm
    Line{{30, 162}, {66, 204}, 30},   // the thumb
    Line{{114, 214}, {114, 262}, 68}, // the wrist
};
constexpr std::array Creases{Line{{90, 152}, {90, 186}, 5}, Line{{121, 150}, {121, 184}, 5},
                             Line{{150, 160}, {149, 188}, 5}};
constexpr Line Nail{{70, 36}, {70, 44}, 17};

void Stroke(Painter& painter, const Line& line, Color color) {
    painter.SetStrokeColor(color);
    painter.SetLineWidth(line.Width);
    painter.BeginPath();
    painter.MoveTo(line.From);
    painter.LineTo(line.To);
    painter.Stroke();
}

void DrawHand(Painter& painter) {
    painter.SetLineCap(LineCap::Round);
    for (const Line& bone : Bones)
        Stroke(painter, {bone.From, bone.To, bone.Width + OutlineWidth}, Palette::Ivory);
    for (const Line& bone : Bones)
        Stroke(painter, bone, Palette::Skin);
    for (const Line& crease : Creases)
        Stroke(painter, crease, Lerp(Palette::Skin, Palette::Shadow, 0.45f));
    Stroke(painter, Nail, Lerp(Palette::Skin, Palette::Ivory, 0.55f));

    painter.SetLineCap(LineCap::Butt);
    Stroke(painter, {{70, CuffY}, {158, CuffY}, 44}, Palette::Ivory);
    Stroke(painter, {{74, CuffY}, {154, CuffY}, 36}, Palette::ClothRed);
    for (const float left : {79.0f, 99.0f, 119.0f, 139.0f})
        Stroke(painter, {{left, CuffY}, {left + 10, CuffY}, 36}, Palette::ClothYellow);
}

}

FingerHint::FingerHint(const Engine::GameTime& time) : _time(time), _ripple(Add()) {
    Absolute().Left(0).Top(0).Size(BoxSize.x, BoxSize.y).Origin(Tip / BoxSize).Rotate(Tilt).Opacity(0);
    _ripple.Absolute().Left(Tip.x - RippleSize / 2).Top(Tip.y - RippleSize / 2).Size(RippleSize, RippleSize);
    _ripple.Pill().Border(6, Palette::Trance);
    PaintWith(DrawHand);
}

void FingerHint::Point(Vec2 tip, bool pressed, float opacity) {
    Translate(tip - Tip).Scale(pressed ? PressedScale : 1).Opacity(opacity);
    const float spread = Engine::Repeat(_time.UnscaledNow() * RipplesPerSecond, 1);
    _ripple.Scale(Engine::Lerp(0.3f, 1, spread)).Opacity(pressed ? 1 - spread : 0);
}

}
