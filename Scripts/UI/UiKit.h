#pragma once

#include "Engine/UI/Button.h"
#include "Engine/UI/ScrollView.h"
#include "Engine/UI/TextField.h"
#include "Engine/UI/Toggle.h"
#include "Scripts/Core/Palette.h"

#include <optional>
#include <span>

namespace Kovalune::UI {

// The toolkit's names, so that screens need not spell out two namespaces called UI.
using namespace Engine::UI;
namespace Palette = Core::Palette;

/// The look of the whole interface: builders of its standard elements, already styled. Add what a builder returns to
/// a parent, and go on styling it there: `body.Add(UiKit::Text(story, 26)).MarginTop(16).Italic()`.
///
/// Screens, cards, buttons, fields and scroll views take the pointer; everything else lets touches through. Rounding,
/// pills and borders are styles of every element. The tap sound hangs on `Panel::OnTap`.
namespace UiKit {

using Action = std::function<void()>;

inline constexpr Engine::Color Transparent{0, 0, 0, 0};

constexpr Engine::Color WithAlpha(Engine::Color color, float alpha) {
    return color.WithAlpha(alpha);
}

/// The action of a button that only raises an event, which must outlive it.
Action Raising(Engine::Event<>& event);

/// Covers its parent.
std::unique_ptr<Element> Layer(std::string name);
/// The padded root of a page, not yet displayed, over the night's colour at alpha `veil`.
std::unique_ptr<Element> Screen(std::string name, float veil);
std::unique_ptr<Element> Row();
/// A vertical gap.
std::unique_ptr<Element> Spacer(float height);
/// Takes the free room of its row or column.
std::unique_ptr<Element> Grow();

std::unique_ptr<Label> Text(std::string_view text, float size, Engine::Color color = Palette::Ivory, bool bold = false);
std::unique_ptr<Label> Title(std::string_view text, float size);
std::unique_ptr<Label> Centered(std::unique_ptr<Label> label);

std::unique_ptr<Button> Primary(std::string_view text, Action onClick);
std::unique_ptr<Button> Secondary(std::string_view text, Action onClick);
std::unique_ptr<Button> Small(std::string_view text, Action onClick, bool filled = false);
/// A small, filled button that spends cowries, disabled when they do not suffice.
std::unique_ptr<Button> Purchase(std::string_view text, Action onClick, bool affordable);
/// A disc that bears a number or a short mark.
std::unique_ptr<Button> Badge(std::string_view text, Action onClick, Engine::Color tone, Engine::Color textColor,
                              bool filled, float size);
/// A disabled button stands at opacity 0.4 and does not react.
void SetEnabled(Button& button, bool enabled);
/// Styles a small, unfilled button as the chosen tab of its strip, or as one of the others.
void SetActiveTab(Button& tab, bool active);

/// A frame with a woven hem. Its content goes into `Body(card)`.
std::unique_ptr<Element> Card(int fabricSeed);
Element& Body(const Element& card);
/// A band of woven stripes. The seed turns the order of their colours.
std::unique_ptr<Element> FabricBand(int seed, float height);
/// The whole sprite, as large as fits. None leaves the box empty.
std::unique_ptr<Element> Picture(const Engine::Sprite* sprite, float width, float height);
/// A row of coloured dots.
std::unique_ptr<Element> Swatches(std::span<const Engine::Color> colors, float size);

/// A pill with a cowrie shell. `amount` receives the label of the figure.
std::unique_ptr<Element> CowrieCounter(Label*& amount);
/// The top of a page: "Retour", the title and a cowrie counter, whose label `cowries` receives.
std::unique_ptr<Element> Header(std::string_view title, Action onBack, Label*& cowries);

/// One line in which to type a friend code or a recovery code.
std::unique_ptr<TextField> CodeField(int maxLength);
/// Adds a row with such a field and a button that hands over what was typed; Enter hands over nothing. Returns the
/// field.
TextField& AddCodeEntry(Element& parent, float marginTop, int maxLength, std::string_view action,
                        std::function<void(std::string_view)> onSubmit);
/// For sliders and toggles: `row.Add<Toggle>(UiKit::Controls())`.
ControlColors Controls();

}

}
