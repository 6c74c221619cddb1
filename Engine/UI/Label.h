#pragma once

#include "Engine/UI/Element.h"

namespace Engine::UI {

class ShapedText;

/// A text. It wraps between words, never before ":", ";", "?", "!" or "»" nor after "«"; "\n" starts a new line.
class Label : public TextStyled<Label, Element> {
public:
    explicit Label(std::string_view text = {});
    ~Label() override;

    const std::string& Text() const { return _text; }
    /// Costs nothing when the text is the same, so it may be called every frame.
    Label& SetText(std::string_view text);

    const Typeface& GetTypeface() const { return _typeface; }
    const TextLook& GetTextLook() const { return _textLook; }
    /// The text as the last layout broke it.
    std::vector<std::string> Lines();
    /// Whether the text is larger than the box that the last layout gave it. Only while attached.
    bool Overflows();

protected:
    Vec2 MeasureContent(float width) override;
    void DrawContent(Canvas& canvas) override;

    /// The text in its present typeface, broken to `width`. Only while attached.
    const ShapedText& Shaped(float width);

private:
    template <class, class>
    friend class TextStyled;

    std::string _text;
    Typeface _typeface;
    TextLook _textLook;
    std::unique_ptr<ShapedText> _shaped;
};

}
