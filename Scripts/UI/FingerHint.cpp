/*
 * Draws a pointing hand pixel by pixel, once, and moves it about as a single picture with a ripple
 * under its fingertip. The strokes are laid over one another in order: outline, skin, creases,
 * nail, then the cuff. Each shape gives `Paint` a signed distance, and `Paint` turns that into a
 * soft edge. `Point` must be called every frame for the ripple to spread.
 */
#include "Scripts/UI/FingerHint.h"

#include "Engine/Base/GameTime.h"
#include "Engine/Graphics/Sprite.h"

#include <array>

namespace Kovalune::UI {

using Engine::Color;
using Engine::Image;
using Engine::Vec2;

namespace {

constexpr Vec2 BoxSize{210, 300};
constexpr float OutlineWidth = 10; // both sides together
constexpr float Tilt = -20;        // degrees, clockwise
constexpr float CuffY = 272;
constexpr float PressedScale = 0.9f;
constexpr float RippleSize = 150;
constexpr float RipplesPerSecond = 1.6f;
constexpr Engine::Pixel ClearIvory{243, 233, 210, 0}; // so that the outline's soft edge does not darken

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

/// Lays a stroke on the picture. `distance` tells how far outside the stroke a point lies.
template <typename Distance>
void Paint(Image& image, const Line& line, Color color, const Distance& distance) {
    // Only the pixels near the stroke are visited: half its width, plus one for the soft edge,
    // kept inside the picture. The pointing finger's outline, 46 wide, covers x from 46 to 96.
    const Vec2 min = glm::max(glm::min(line.From, line.To) - line.Width / 2 - 1.0f, Vec2(0));
    const Vec2 max = glm::min(glm::max(line.From, line.To) + line.Width / 2 + 1.0f, BoxSize);
    for (int y = Engine::FloorToInt(min.y); y < Engine::CeilToInt(max.y); ++y) {
        for (int x = Engine::FloorToInt(min.x); x < Engine::CeilToInt(max.x); ++x) {
            // Measured at the pixel's centre: half a pixel inside gives full cover, the very edge
            // gives 0.5, and half a pixel outside gives none.
            const float cover = Engine::Clamp01(0.5f - distance(Vec2(x, y) + 0.5f));
            const auto blend = [cover](float under, float over) {
                return static_cast<std::uint8_t>(Engine::RoundToInt(Engine::Lerp(under, 255 * over, cover)));
            };
            // The shapes count y downwards but the image counts rows upwards, so y 0 lands in row
            // 299.
            Engine::Pixel& pixel = image.At(x, image.Height() - 1 - y);
            pixel = {blend(pixel.R, color.R), blend(pixel.G, color.G), blend(pixel.B, color.B), blend(pixel.A, 1)};
        }
    }
}

/// With round ends.
void Stroke(Image& image, const Line& line, Color color) {
    const Vec2 along = line.To - line.From;
    Paint(image, line, color, [&](Vec2 point) {
        // The point's projection on the stroke, 0 at `From` and 1 at `To`. The two ends must
        // differ, as their squared distance divides.
        const float share = glm::dot(point - line.From, along) / Engine::LengthSquared(along);
        return glm::distance(point, Engine::Lerp(line.From, line.To, share)) - line.Width / 2;
    });
}

/// A rectangle on the cuff's axis.
void Band(Image& image, float left, float right, float height, Color color) {
    Paint(image, {{left, CuffY}, {right, CuffY}, height}, color, [&](Vec2 point) {
        // The side that is furthest out decides, and the result is negative only within all of
        // them.
        return std::max({left - point.x, point.x - right, std::abs(point.y - CuffY) - height / 2});
    });
}

/// The hand is flattened into one picture: drawn stroke by stroke, it would show its bones whenever it fades.
Image DrawHand() {
    Image image(Engine::ToInt(BoxSize.x), Engine::ToInt(BoxSize.y), ClearIvory);
    // All the outlines come before any skin, so that the skin hides them where bones meet and only
    // the hand's outer edge keeps its 5 pixels of ivory.
    for (const Line& bone : Bones)
        Stroke(image, {bone.From, bone.To, bone.Width + OutlineWidth}, Palette::Ivory);
    for (const Line& bone : Bones)
        Stroke(image, bone, Palette::Skin);
    for (const Line& crease : Creases)
        Stroke(image, crease, Lerp(Palette::Skin, Palette::Shadow, 0.45f));
    Stroke(image, Nail, Lerp(Palette::Skin, Palette::Ivory, 0.55f));

    Band(image, 70, 158, 44, Palette::Ivory);
    Band(image, 74, 154, 36, Palette::ClothRed);
    // Four stripes of 10 with gaps of 10, from 79 to 149, which leaves 5 of red at each end.
    for (const float left : {79.0f, 99.0f, 119.0f, 139.0f})
        Band(image, left, left + 10, 36, Palette::ClothYellow);
    return image;
}

const Engine::Sprite* Hand() {
    // Drawn at the first call and then shared by every hint.
    static const Engine::Sprite hand("hand", DrawHand(), {0.5f, 0.5f}, BoxSize.y);
    return &hand;
}

}

FingerHint::FingerHint(const Engine::GameTime& time) : _time(time), _ripple(Add()) {
    // The origin is the fingertip, a third across and 0.08 down, so tilting and pressing never
    // move the tip off its target.
    Absolute().Left(0).Top(0).Size(BoxSize.x, BoxSize.y).Origin(Tip / BoxSize).Rotate(Tilt).Opacity(0);
    _ripple.Absolute().Left(Tip.x - RippleSize / 2).Top(Tip.y - RippleSize / 2).Size(RippleSize, RippleSize);
    _ripple.Rounded(RippleSize / 2).Border(6, Palette::Trance);
    Picture(Hand());
}

void FingerHint::Point(Vec2 tip, bool pressed, float opacity) {
    Translate(tip - Tip).Scale(pressed ? PressedScale : 1).Opacity(opacity);
    // Unscaled time keeps the ripple going when the game's time is slowed or stopped. As `spread`
    // goes from 0 to 1, the ring grows from 0.3 to full size and fades out.
    const float spread = Engine::Repeat(_time.UnscaledNow() * RipplesPerSecond, 1);
    _ripple.Scale(Engine::Lerp(0.3f, 1, spread)).Opacity(pressed ? 1 - spread : 0);
}

}
