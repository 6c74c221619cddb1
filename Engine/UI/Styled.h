#pragma once

#include "Engine/UI/Style.h"

#include <utility>

namespace Engine::UI {

/// The styles of every element. Each returns the element under its own type, so that they chain in any order:
/// `label.MarginTop(12).Italic()`. Setting a style to the value that it has costs nothing.
template <class Self, class Base>
class Styled : public Base {
public:
    using Base::Base;

    // Flow. A parent is a column whose children are stretched across it, until told otherwise.
    Self& Displayed(bool isDisplayed) { return Set(&LayoutStyle::IsDisplayed, isDisplayed); }
    Self& Row() { return Set(&LayoutStyle::Direction, FlexDirection::Row); }
    /// Lets the children of a row run on to further lines.
    Self& Wrap() { return Set(&LayoutStyle::Wraps, true); }
    Self& JustifyContent(Justify justify) { return Set(&LayoutStyle::JustifyContent, justify); }
    Self& AlignItems(Align align) { return Set(&LayoutStyle::AlignItems, align); }
    Self& AlignSelf(Align align) { return Set(&LayoutStyle::AlignSelf, std::optional(align)); }
    Self& Grow(float factor = 1) { return Set(&LayoutStyle::Grow, factor); }
    /// Containers shrink by default; labels, buttons and the other controls only when told.
    Self& Shrink(float factor = 1) { return Set(&LayoutStyle::Shrink, factor); }
    Self& NoShrink() { return Shrink(0); }
    Self& Basis(Length basis) { return Set(&LayoutStyle::Basis, basis); }

    // Size, border and padding included.
    Self& Width(Length width) { return Set(&LayoutStyle::Width, width); }
    Self& Height(Length height) { return Set(&LayoutStyle::Height, height); }
    Self& Size(Length width, Length height) { return Width(width).Height(height); }
    Self& MinWidth(float width) { return Set(&LayoutStyle::MinSize, Vec2(width, Me()._style.MinSize.y)); }
    Self& MinHeight(float height) { return Set(&LayoutStyle::MinSize, Vec2(Me()._style.MinSize.x, height)); }

    // Out of the flow: placed by its distances to the edges of its parent, whose padding does not count.
    Self& Absolute() { return Set(&LayoutStyle::IsAbsolute, true); }
    Self& Left(Length distance) { return Set(&LayoutStyle::Left, distance); }
    Self& Top(Length distance) { return Set(&LayoutStyle::Top, distance); }
    Self& Right(Length distance) { return Set(&LayoutStyle::Right, distance); }
    Self& Bottom(Length distance) { return Set(&LayoutStyle::Bottom, distance); }
    Self& FillParent() { return Absolute().Left(0).Top(0).Right(0).Bottom(0); }

    // Margins, which may be negative, and padding.
    Self& MarginLeft(float distance) { return SetEdge(&LayoutStyle::Margin, &Edges::Left, distance); }
    Self& MarginTop(float distance) { return SetEdge(&LayoutStyle::Margin, &Edges::Top, distance); }
    Self& MarginRight(float distance) { return SetEdge(&LayoutStyle::Margin, &Edges::Right, distance); }
    Self& MarginBottom(float distance) { return SetEdge(&LayoutStyle::Margin, &Edges::Bottom, distance); }
    Self& MarginX(float distance) { return MarginLeft(distance).MarginRight(distance); }
    Self& MarginY(float distance) { return MarginTop(distance).MarginBottom(distance); }
    Self& PaddingLeft(float distance) { return SetEdge(&LayoutStyle::Padding, &Edges::Left, distance); }
    Self& PaddingTop(float distance) { return SetEdge(&LayoutStyle::Padding, &Edges::Top, distance); }
    Self& PaddingRight(float distance) { return SetEdge(&LayoutStyle::Padding, &Edges::Right, distance); }
    Self& PaddingBottom(float distance) { return SetEdge(&LayoutStyle::Padding, &Edges::Bottom, distance); }
    Self& PaddingX(float distance) { return PaddingLeft(distance).PaddingRight(distance); }
    Self& PaddingY(float distance) { return PaddingTop(distance).PaddingBottom(distance); }
    Self& Padding(float distance) { return PaddingX(distance).PaddingY(distance); }

    // The box.
    Self& Background(Color color) { return Assign(Me()._look.Background, color); }
    Self& Border(float width, Color color) {
        Me()._look.BorderColor = color;
        return Set(&LayoutStyle::Border, width);
    }
    /// A radius beyond half the width or the height gives elliptic corners.
    Self& Rounded(float radius) { return Assign(Me()._look.Radius, radius); }
    /// Keeps the corners at half the height, whatever that becomes.
    Self& Pill() { return Assign(Me()._look.IsPill, true); }
    /// Cuts the children at the inner edge of the border, round corners included.
    Self& Clip() { return Assign(Me()._look.Clips, true); }
    /// Shows the whole sprite in the middle of the box, as large as fits. None shows nothing.
    Self& Picture(const Sprite* sprite) { return Assign(Me()._look.Picture, sprite); }
    Self& Tint(Color color) { return Assign(Me()._look.Tint, color); }

    // Applied after the layout, to the element and all that it holds.
    Self& Opacity(float opacity) {
        Me().MoveTo(Me()._opacity, opacity);
        return Me();
    }
    Self& Scale(Vec2 scale) {
        Me().MoveTo(Me()._scale, scale);
        return Me();
    }
    Self& Scale(float scale) { return Scale(Vec2(scale, scale)); }
    Self& Translate(Vec2 offset) { return Assign(Me()._look.Translation, offset); }
    Self& Rotate(float degreesClockwise) { return Assign(Me()._look.Rotation, degreesClockwise); }
    /// The point that scale and rotation leave in place: (0, 0) is the top-left corner, (1, 1) the bottom-right one.
    Self& Origin(Vec2 shares) { return Assign(Me()._look.Origin, shares); }
    /// From now on, a new opacity is reached gradually, in real time.
    Self& OpacityTransition(float seconds) { return Assign(Me()._opacity.Seconds, seconds); }
    Self& ScaleTransition(float seconds) { return Assign(Me()._scale.Seconds, seconds); }

    /// Touches pass through an element until it is told to take them. Buttons and the other controls always are.
    Self& TakesPointer(bool takes = true) { return Assign(Me()._takesPointer, takes); }

protected:
    Self& Me() { return static_cast<Self&>(*this); }

    template <class T>
    Self& Assign(T& field, T value) {
        field = std::move(value);
        return Me();
    }

    template <class T>
    Self& AssignAndLayOut(T& field, T value) {
        if (field != value) {
            field = value;
            Me().InvalidateLayout();
        }
        return Me();
    }

private:
    template <class T>
    Self& Set(T LayoutStyle::*field, T value) {
        return AssignAndLayOut(Me()._style.*field, value);
    }

    Self& SetEdge(Edges LayoutStyle::*edges, float Edges::*side, float value) {
        return AssignAndLayOut(Me()._style.*edges.*side, value);
    }
};

/// The further styles of the elements that show a text.
template <class Self, class Base>
class TextStyled : public Styled<Self, Base> {
public:
    using Styled<Self, Base>::Styled;

    Self& FontSize(float size) { return SetFace(&Typeface::Size, size); }
    Self& Bold(bool isBold = true) { return SetFace(&Typeface::IsBold, isBold); }
    Self& Italic(bool isItalic = true) { return SetFace(&Typeface::IsItalic, isItalic); }
    Self& LetterSpacing(float distance) { return SetFace(&Typeface::LetterSpacing, distance); }
    /// Texts wrap between words until told not to.
    Self& NoWrap() { return SetFace(&Typeface::Wraps, false); }

    Self& TextColor(Color color) { return this->Assign(this->Me()._textLook.Fill, color); }
    Self& AlignText(TextAlign align) { return this->Assign(this->Me()._textLook.Anchor, align); }
    Self& Centered() { return AlignText(TextAlign::MiddleCenter); }
    Self& Outline(float width, Color color) {
        this->Me()._textLook.OutlineWidth = width;
        return this->Assign(this->Me()._textLook.OutlineColor, color);
    }
    Self& Shadow(Vec2 offset, float blurRadius, Color color) {
        this->Me()._textLook.ShadowOffset = offset;
        this->Me()._textLook.ShadowBlur = blurRadius;
        return this->Assign(this->Me()._textLook.ShadowColor, color);
    }

private:
    template <class T>
    Self& SetFace(T Typeface::*field, T value) {
        return this->AssignAndLayOut(this->Me()._typeface.*field, value);
    }
};

}
