#pragma once

#include "Engine/Input/Input.h"
#include "Engine/UI/Label.h"

namespace Engine::UI {

/// One line of text that the player edits, after touching it, until Enter. Its text is read with `Text()`.
class TextField : public TextStyled<TextField, Label> {
public:
    /// `maxLength` counts characters.
    explicit TextField(int maxLength);

    /// Keeps what fits on one line and within the length, and puts the caret at the end.
    TextField& SetText(std::string_view text);
    bool IsFocused() const;

protected:
    Vec2 MeasureContent(float width) override;
    void DrawContent(Canvas& canvas) override;
    bool Animate(float seconds) override;
    void PointerReleased(Vec2 point) override;

private:
    friend class Panel;

    void Insert(std::string_view text);
    void Press(Key key);
    void Erase(std::size_t from, std::size_t to);
    std::size_t BeforeCaret() const;
    std::size_t AfterCaret() const;
    void MoveCaret(std::size_t byte);

    std::size_t _maxLength;
    std::size_t _caret = 0; // bytes
    float _caretAge = 0;    // seconds since it last moved
    float _scroll = 0;      // how much of a long text is hidden on the left
};

}
