/*
 * Builds the interface's elements with their styles already set and hands each one to the caller,
 * who owns it until a parent takes it. The plain buttons share one private function, and the
 * smaller kinds restyle its result, so their calls must come after it. Cards and headers are put
 * together from the simpler builders here. Where a builder also gives back a label, that label
 * belongs to the returned tree and lives no longer than it.
 */
#include "Scripts/UI/UiKit.h"

#include "Scripts/Core/ProceduralSprites.h"

#include <array>

namespace Kovalune::UI::UiKit {

using Engine::Color;

namespace {

// Eighteen stripes run through these seven entries twice and then take four more. Any number of
// entries works, since the index is taken modulo the array's size.
constexpr std::array FabricColors{Palette::ClothRed,    Palette::ClothYellow, Palette::Night, Palette::Trance,
                                  Palette::ClothYellow, Palette::ClothRed,    Palette::Straw};
constexpr int FabricStripes = 18;

constexpr float PressedScale = 0.95f;
constexpr float PressSeconds = 0.08f;
constexpr float DisabledOpacity = 0.4f;
// Letter spacing grows with the font size: a title of size 50 gets 4 between its letters.
constexpr float TitleSpacingShare = 0.08f;

// `Card` gives its inner element this name and `Body` searches for it, so both must use the same
// constant.
constexpr std::string_view BodyName = "body";

std::unique_ptr<Button> MakeButton(std::string_view text, Action onClick, Color tone, Color textColor, bool filled) {
    auto button = std::make_unique<Button>(text, std::move(onClick));
    button->FontSize(38).Bold().TextColor(textColor).PaddingX(48).PaddingY(22).MarginTop(18);
    // A filled button shows its tone as background and has no border; an outlined one shows it
    // only in a border 3 wide.
    button->Pill().Background(filled ? tone : Transparent).Border(filled ? 0 : 3, tone);
    button->PressedScale(PressedScale).ScaleTransition(PressSeconds);
    return button;
}

}

Action Raising(Engine::Event<>& event) {
    return [&event] { event.Raise(); };
}

std::unique_ptr<Element> Layer(std::string name) {
    auto layer = std::make_unique<Element>(std::move(name));
    layer->FillParent();
    return layer;
}

std::unique_ptr<Element> Screen(std::string name, float veil) {
    auto screen = Layer(std::move(name));
    screen->TakesPointer().Background(WithAlpha(Palette::Night, veil)).Displayed(false);
    screen->PaddingX(48).PaddingTop(96).PaddingBottom(72);
    return screen;
}

std::unique_ptr<Element> Row() {
    auto row = std::make_unique<Element>();
    row->Row();
    return row;
}

std::unique_ptr<Element> Spacer(float height) {
    auto spacer = std::make_unique<Element>();
    // Without this a column short of room could squeeze the gap away. Fabric bands and pictures
    // start from a spacer too, so they keep their height as well.
    spacer->Height(height).NoShrink();
    return spacer;
}

std::unique_ptr<Element> Grow() {
    auto filler = std::make_unique<Element>();
    filler->Grow();
    return filler;
}

std::unique_ptr<Label> Text(std::string_view text, float size, Color color, bool bold) {
    auto label = std::make_unique<Label>(text);
    label->FontSize(size).TextColor(color).Bold(bold);
    return label;
}

std::unique_ptr<Label> Title(std::string_view text, float size) {
    auto title = Text(text, size, Palette::Straw, true);
    title->Centered().LetterSpacing(size * TitleSpacingShare);
    return title;
}

std::unique_ptr<Label> Centered(std::unique_ptr<Label> label) {
    label->Centered();
    return label;
}

std::unique_ptr<Button> Primary(std::string_view text, Action onClick) {
    return MakeButton(text, std::move(onClick), Palette::ClothRed, Palette::Ivory, true);
}

std::unique_ptr<Button> Secondary(std::string_view text, Action onClick) {
    return MakeButton(text, std::move(onClick), Palette::Straw, Palette::Straw, false);
}

std::unique_ptr<Button> Small(std::string_view text, Action onClick, bool filled) {
    // Only one branch of the conditional runs, so the action is moved just once.
    auto button = filled ? Primary(text, std::move(onClick)) : Secondary(text, std::move(onClick));
    // Replaces the larger measures set by `MakeButton`, and drops its top margin so that the
    // button lines up inside a row.
    button->FontSize(28).PaddingX(28).PaddingY(12).MarginTop(0);
    return button;
}

std::unique_ptr<Button> Purchase(std::string_view text, Action onClick, bool affordable) {
    auto button = Small(text, std::move(onClick), true);
    // The price is judged once, by the flag passed in. When the balance changes later, the caller
    // has to call `SetEnabled` or build the button anew.
    SetEnabled(*button, affordable);
    return button;
}

std::unique_ptr<Button> Badge(std::string_view text, Action onClick, Color tone, Color textColor, bool filled,
                              float size) {
    auto badge = MakeButton(text, std::move(onClick), tone, textColor, filled);
    // Equal sides turn the pill shape into a circle. The padding of 48 and 22 from `MakeButton`
    // has to go, or it would eat up the room for the text.
    badge->FontSize(28).Size(size, size).Padding(0).MarginTop(0);
    return badge;
}

void SetEnabled(Button& button, bool enabled) {
    button.SetEnabled(enabled).Opacity(enabled ? 1 : DisabledOpacity);
}

void SetActiveTab(Button& tab, bool active) {
    // Only the background and the text change. The straw border of an unfilled small button stays,
    // so the tabs that are not chosen keep their outline.
    tab.Background(active ? Palette::Straw : Transparent).TextColor(active ? Palette::Night : Palette::Straw);
}

std::unique_ptr<Element> Card(int fabricSeed) {
    auto card = std::make_unique<Element>();
    card->TakesPointer().Background(WithAlpha(Palette::Shadow, 0.92f)).Border(2, WithAlpha(Palette::Straw, 0.25f));
    // Clipping cuts the square ends of the fabric band to the card's rounded corners.
    card->Rounded(28).Clip().MarginBottom(24);
    card->Add(FabricBand(fabricSeed, 12));
    // The padding sits on the body and not on the card, so that the band above reaches the card's
    // edges.
    card->Add(std::string(BodyName)).PaddingX(32).PaddingTop(24).PaddingBottom(28);
    return card;
}

Element& Body(const Element& card) {
    // Takes only an element that came from `Card`: the result of the search is dereferenced as it
    // is.
    return *card.Find(BodyName);
}

std::unique_ptr<Element> FabricBand(int seed, float height) {
    auto band = Spacer(height);
    band->Row();
    // With seed 5 the stripes take entries 5, 6, 0, 1 and so on. The unsigned cast keeps the index
    // inside the array even for a negative sum. No stripe has a width of its own; they all grow
    // and so share the band's width.
    for (int i = 0; i < FabricStripes; ++i)
        band->Add().Grow().Background(FabricColors[static_cast<std::size_t>(seed + i) % FabricColors.size()]);
    return band;
}

std::unique_ptr<Element> Picture(const Engine::Sprite* sprite, float width, float height) {
    auto picture = Spacer(height);
    picture->Width(width).Picture(sprite);
    return picture;
}

std::unique_ptr<Element> Swatches(std::span<const Color> colors, float size) {
    auto row = Row();
    for (const Color color : colors)
        row->Add().Size(size, size).Background(color).Pill().Border(2, WithAlpha(Palette::Ivory, 0.3f)).MarginRight(8);
    return row;
}

std::unique_ptr<Element> CowrieCounter(Label*& amount) {
    auto counter = Row();
    counter->AlignItems(Align::Center).NoShrink().Background(WithAlpha(Palette::Shadow, 0.85f)).Pill();
    counter->PaddingLeft(20).PaddingRight(26).PaddingY(8);
    counter->Add(Picture(Core::ProceduralSprites::Cowrie(), 34, 44)).MarginRight(14);
    // The figure reads "0" until the caller writes through `amount`.
    amount = &counter->Add(Text("0", 36, Palette::Ivory, true));
    return counter;
}

std::unique_ptr<Element> Header(std::string_view title, Action onBack, Label*& cowries) {
    auto header = Row();
    header->AlignItems(Align::Center).MarginBottom(32).NoShrink();
    header->Add(Small("Retour", std::move(onBack)));
    // The title takes the room between the button and the counter, which pushes the counter to the
    // far edge, and it gives way first when the row is narrow.
    header->Add(Title(title, 52)).Grow().Shrink();
    header->Add(CowrieCounter(cowries));
    return header;
}

std::unique_ptr<TextField> CodeField(int maxLength) {
    auto field = std::make_unique<TextField>(maxLength);
    field->FontSize(34).Bold().TextColor(Palette::Ivory).PaddingX(24).PaddingY(14);
    field->Background(WithAlpha(Palette::Night, 0.9f)).Rounded(20).Border(2, WithAlpha(Palette::Straw, 0.6f));
    return field;
}

TextField& AddCodeEntry(Element& parent, float marginTop, int maxLength, std::string_view action,
                        std::function<void(std::string_view)> onSubmit) {
    Element& row = parent.Add(Row()).AlignItems(Align::Center).MarginTop(marginTop);
    // The button's action keeps a reference to this field. Both hang in the same row, so they are
    // meant to live and go together.
    TextField& field = row.Add(CodeField(maxLength)).Grow().Shrink();
    // Only the button hands the code over: Enter merely ends the typing. A copy, since the listener may well empty
    // the field.
    const auto submit = [&field, onSubmit = std::move(onSubmit)] { onSubmit(std::string(field.Text())); };
    row.Add(Small(action, submit, true)).MarginLeft(16);
    return field;
}

ControlColors Controls() {
    // The track is the night colour moved a fifth of the way towards ivory.
    return {.Track = Lerp(Palette::Night, Palette::Ivory, 0.2f), .Active = Palette::ClothRed, .Thumb = Palette::Ivory};
}

}
