#pragma once

#include "Engine/Base/Color.h"
#include "Engine/Base/Maths.h"

#include <optional>

namespace Engine {
class Sprite;
}

namespace Engine::UI {

/// A distance in panel units (a plain number), a share of the parent (`Percent(50)`), or left to the layout (`Auto`).
struct Length {
    enum class Unit { Auto, Panel, Percent };

    constexpr Length() = default;
    constexpr Length(float amount, Unit measuredIn = Unit::Panel) : Value(amount), MeasuredIn(measuredIn) {}

    /// In panel units. Nothing for `Auto`, or for a share of a parent whose size is not known yet.
    constexpr std::optional<float> Resolve(std::optional<float> parentSize) const {
        if (MeasuredIn == Unit::Panel)
            return Value;
        if (MeasuredIn == Unit::Percent && parentSize)
            return *parentSize * Value / 100;
        return std::nullopt;
    }

    bool operator==(const Length&) const = default;

    float Value = 0;
    Unit MeasuredIn = Unit::Auto;
};

inline constexpr Length Auto{};
constexpr Length Percent(float value) {
    return {value, Length::Unit::Percent};
}

/// One distance per side, in panel units.
struct Edges {
    float Left = 0, Top = 0, Right = 0, Bottom = 0;

    Vec2 TopLeft() const { return {Left, Top}; }
    Vec2 Total() const { return {Left + Right, Top + Bottom}; }
    bool operator==(const Edges&) const = default;
};

enum class FlexDirection { Column, Row };
/// Where children go along the direction of their parent.
enum class Justify { Start, Center, End, SpaceBetween };
/// Where children go across the direction of their parent.
enum class Align { Stretch, Start, Center, End };

/// What decides where an element lies. Sizes include the border and the padding.
struct LayoutStyle {
    bool IsDisplayed = true;
    bool IsAbsolute = false;
    bool Wraps = false;
    bool Scrolls = false; ///< Its content may be longer than itself along its direction.
    FlexDirection Direction = FlexDirection::Column;
    Justify JustifyContent = Justify::Start;
    Align AlignItems = Align::Stretch;
    std::optional<Align> AlignSelf;
    float Grow = 0;
    float Shrink = 1;
    Length Basis, Width, Height;
    Vec2 MinSize{0, 0};
    Length Left, Top, Right, Bottom;
    Edges Margin, Padding;
    float Border = 0;
};

/// How an element's own box is drawn.
struct Look {
    Color Background{0, 0, 0, 0};
    Color BorderColor{0, 0, 0, 0};
    float Radius = 0;
    bool IsPill = false;
    bool Clips = false;
    const Sprite* Picture = nullptr;
    Color Tint{1, 1, 1, 1};
    Vec2 Translation{0, 0};
    float Rotation = 0;      ///< Degrees, clockwise.
    Vec2 Origin{0.5f, 0.5f}; ///< Shares of the element's size, from its top-left corner.
};

enum class TextAlign { TopLeft, MiddleLeft, MiddleCenter, MiddleRight };

/// What decides the shape of a text, and so its size.
struct Typeface {
    float Size = 32;
    float LetterSpacing = 0;
    bool IsBold = false;
    bool IsItalic = false;
    bool Wraps = true;

    bool operator==(const Typeface&) const = default;
};

/// How a shaped text is drawn.
struct TextLook {
    Color Fill{1, 1, 1, 1};
    TextAlign Anchor = TextAlign::TopLeft;
    float OutlineWidth = 0;
    Color OutlineColor{0, 0, 0, 0};
    Vec2 ShadowOffset{0, 0};
    float ShadowBlur = 0;
    Color ShadowColor{0, 0, 0, 0};
};

}
