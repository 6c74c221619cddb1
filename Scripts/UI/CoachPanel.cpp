/*
 * Builds the card once; `Say` and `Dismiss` then change only words and opacity, so whatever was
 * added to `Body()` stays.
 */
#include "Scripts/UI/CoachPanel.h"

namespace Kovalune::UI {

// `_title` and `_text` are made through `_body`, which must stay declared before them.
CoachPanel::CoachPanel()
    : _body(&UiKit::Body(Add(UiKit::Card(3)).MarginBottom(0).TakesPointer(false))),
      _title(&_body->Add(UiKit::Text("", 42, Palette::Straw, true))),
      _text(&_body->Add(UiKit::Text("", 32)).MarginTop(6)) {
    Absolute().Left(32).Right(32).Bottom(40).Opacity(0).OpacityTransition(0.25f);
}

void CoachPanel::Say(std::string_view title, std::string_view text, Engine::Color titleColor) {
    _title->SetText(title).TextColor(titleColor);
    _text->SetText(text);
    _isShown = true;
    Opacity(1);
}

void CoachPanel::Dismiss() {
    _isShown = false;
    Opacity(0);
}

}
