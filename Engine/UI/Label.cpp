/*
 * Keeps a string and one shaped form of it. Measuring, drawing and the queries all go through
 * `Shaped`, which passes the present text, typeface and width to the same `ShapedText`, so a call
 * with another width also changes what an earlier reference shows.
 */
#include "Engine/UI/Label.h"

#include "Engine/UI/Drawing/Canvas.h"
#include "Engine/UI/Panel.h"
#include "Engine/UI/Text/ShapedText.h"

namespace Engine::UI {

Label::Label(std::string_view text) : _text(text), _shaped(std::make_unique<ShapedText>()) {
    NoShrink();
}

Label::~Label() = default;

Label& Label::SetText(std::string_view text) {
    if (text != _text) {
        _text = text;
        InvalidateLayout();
    }
    return *this;
}

std::vector<std::string> Label::Lines() {
    std::vector<std::string> lines;
    if (GetPanel()) {
        const ShapedText& shaped = Shaped(ContentBox().Width);
        for (const ShapedText::Line& line : shaped.Lines())
            lines.emplace_back(shaped.TextOf(line));
    }
    return lines;
}

bool Label::Overflows() {
    constexpr float Slack = 1;
    const Rect box = ContentBox();
    const Vec2 excess = MeasureContent(box.Width) - box.Size();
    const Vec2 padding = GetStyle().Padding.Total();
    // The text may run into the padding before it counts as too large: with 10 units on each side,
    // an excess of 20.5 passes and one of 21.5 does not.
    return excess.x > padding.x + Slack || excess.y > padding.y + Slack;
}

const ShapedText& Label::Shaped(float width) {
    _shaped->Update(GetPanel()->GetFonts(), _text, _typeface, width);
    return *_shaped;
}

Vec2 Label::MeasureContent(float width) {
    return Shaped(width).Size();
}

void Label::DrawContent(Canvas& canvas) {
    const Rect box = ContentBox();
    canvas.DrawText(Shaped(box.Width), _textLook, box);
}

}
