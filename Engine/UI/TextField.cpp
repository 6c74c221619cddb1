/*
 * A single-line text input that edits the label's text at a caret, held as a byte offset that must
 * lie between whole characters. Typed or set text is filtered and cut to the maximum length, then
 * stored; deletions are stored directly, and both end by moving the caret. Drawing works out the
 * scroll that keeps the caret in view, and a released pointer uses that same scroll to find the
 * character under it.
 */
#include "Engine/UI/TextField.h"

#include "Engine/Base/Text.h"
#include "Engine/UI/Drawing/Canvas.h"
#include "Engine/UI/Panel.h"
#include "Engine/UI/Text/ShapedText.h"

namespace Engine::UI {

namespace {

constexpr float CaretWidth = 4;
// The caret shows during the first half of each period.
constexpr float BlinkSeconds = 1;

// Line feeds and tabs count as control characters, so the text stays on the one line that `XOf`
// and `ByteAt` require.
bool IsPrintable(char32_t character) {
    const bool isControl = character < U' ' || (character >= U'\x7F' && character <= U'\x9F');
    return !isControl && character != Engine::Text::Replacement;
}

}

// A negative length becomes 0; converted as it is, it would turn into a huge limit.
TextField::TextField(int maxLength) : _maxLength(static_cast<std::size_t>(std::max(maxLength, 0))) {
    TakesPointer().NoWrap();
}

// Goes through `Insert`, so the filter and the limit hold here too, and the caret ends up behind
// the text.
TextField& TextField::SetText(std::string_view text) {
    Erase(0, Text().size());
    Insert(text);
    return *this;
}

bool TextField::IsFocused() const {
    return GetPanel() && GetPanel()->Focused() == this;
}

// The field's size must not follow what is typed.
Vec2 TextField::MeasureContent(float) {
    return {0, GetTypeface().Size * Fonts::LineHeight};
}

void TextField::DrawContent(Canvas& canvas) {
    const Rect box = ContentBox();
    const ShapedText& text = Shaped(Infinity);
    const float caretX = text.XOf(_caret);
    // Scrolls back when the caret is left of the view or the text has become shorter, then forward
    // when the caret is beyond the right edge. In a box of 100 with a text of 200, a caret at 150
    // moves the scroll from 0 to 50; a caret then at 30 brings it back to 30.
    _scroll = std::min({_scroll, caretX, std::max(text.Size().x - box.Width, 0.0f)});
    _scroll = std::max(_scroll, caretX - box.Width);

    // The caret is centred on its position, so at either edge half of it lies outside the box and
    // would be cut off.
    canvas.PushClip(box.Grown(CaretWidth), {0, 0});
    canvas.DrawText(text, GetTextLook(), {box.X - _scroll, box.Y, box.Width, box.Height});
    if (IsFocused() && Repeat(_caretAge, BlinkSeconds) < BlinkSeconds / 2)
        canvas.FillBox({box.X + caretX - _scroll - CaretWidth / 2, box.Y, CaretWidth, text.LineHeight()}, {0, 0},
                       GetTextLook().Fill);
    canvas.PopClip();
}

bool TextField::Animate(float seconds) {
    _caretAge += seconds;
    return IsFocused();
}

void TextField::PointerReleased(Vec2 point) {
    GetPanel()->Focus(this);
    // Undoes the shift used in drawing: a point at 35, with the box at 10 and a scroll of 50, is
    // at 75 in the text.
    MoveCaret(Shaped(Infinity).ByteAt(FromPanel(point).x - ContentBox().X + _scroll));
}

void TextField::Insert(std::string_view text) {
    std::string printable;
    // `Decode` moves `offset` on, so the loop has no step of its own.
    for (std::size_t offset = 0; offset < text.size();)
        if (const char32_t character = Engine::Text::Decode(text, offset); IsPrintable(character))
            Engine::Text::Append(printable, character);

    // Counted in characters, not bytes: with a maximum of 10 and 8 present, a paste of 5 keeps its
    // first 2. The inner minimum stops the unsigned subtraction from wrapping.
    const std::size_t room = _maxLength - std::min(Engine::Text::Length(Text()), _maxLength);
    const std::string_view kept = Engine::Text::Truncate(printable, room);
    const std::size_t at = std::min(_caret, Text().size());
    Label::SetText(std::string(Text()).insert(at, kept));
    MoveCaret(at + kept.size());
}

// The ends of the text need no special case: there the neighbouring position is the caret itself,
// so nothing is erased or moved.
void TextField::Press(Key key) {
    switch (key) {
    case Key::Backspace: Erase(BeforeCaret(), _caret); break;
    case Key::Delete: Erase(_caret, AfterCaret()); break;
    case Key::Left: MoveCaret(BeforeCaret()); break;
    case Key::Right: MoveCaret(AfterCaret()); break;
    case Key::Home: MoveCaret(0); break;
    case Key::End: MoveCaret(Text().size()); break;
    case Key::Enter: GetPanel()->Focus(nullptr); break;
    default: break;
    }
}

// Takes bytes from `from` up to but not including `to`. Both must be character boundaries with
// `from` not above `to`, or the unsigned difference wraps and erases the rest.
void TextField::Erase(std::size_t from, std::size_t to) {
    Label::SetText(std::string(Text()).erase(from, to - from));
    MoveCaret(from);
}

// Steps over a whole character: in "aé", 3 bytes long, a caret at 3 goes to 1.
std::size_t TextField::BeforeCaret() const {
    const std::string_view before = std::string_view(Text()).substr(0, _caret);
    return before.empty() ? 0 : Engine::Text::Truncate(before, Engine::Text::Length(before) - 1).size();
}

std::size_t TextField::AfterCaret() const {
    std::size_t offset = _caret;
    if (offset < Text().size())
        Engine::Text::Decode(Text(), offset);
    return offset;
}

// Restarting the age makes the caret visible at once after each edit or move, instead of perhaps
// in the dark half of its blink.
void TextField::MoveCaret(std::size_t byte) {
    _caret = byte;
    _caretAge = 0;
    Wake();
}

}
