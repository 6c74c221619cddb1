#pragma once

#include "Scripts/UI/UiKit.h"

namespace Kovalune::UI {

/// A card with a title and a text, pinned to the bottom of its parent. It fades in and out, and lets touches through.
class CoachPanel final : public Styled<CoachPanel, Element> {
public:
    CoachPanel();

    /// What is added here comes under the text.
    Element& Body() const { return *_body; }
    /// From `Say` to `Dismiss`.
    bool IsShown() const { return _isShown; }

    /// Costs nothing when the words are the same, so it may be called every frame.
    void Say(std::string_view title, std::string_view text, Engine::Color titleColor = Palette::Straw);
    void Dismiss();

private:
    Element* _body;
    Label* _title;
    Label* _text;
    bool _isShown = false;
};

}
