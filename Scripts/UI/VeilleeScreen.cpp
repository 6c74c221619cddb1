/*
 * Lays the page out once, in the constructor, and keeps pointers to the parts that change from
 * night to night. `Present` refills those parts, and may be called again and again. The page
 * decides nothing itself: a press on a card, on the button that stands in for the cards or on the
 * way home only raises an event.
 */
#include "Scripts/UI/VeilleeScreen.h"

#include "Engine/Base/Text.h"
#include "Scripts/Run/Bo/BoDefinition.h"

namespace Kovalune::UI {

using namespace UiKit;
using Run::Bo::BoDefinition;

namespace {

std::unique_ptr<Label> Chip(const BoDefinition& bo) {
    auto chip = Text(bo.DisplayName, 24, Palette::Night, true);
    // The left and bottom margins keep the chips apart when the row wraps onto several lines.
    chip->Background(bo.Color).Pill().PaddingX(16).PaddingY(6).MarginLeft(8).MarginBottom(8);
    return chip;
}

}

VeilleeScreen::VeilleeScreen() : GameScreen("Veillée", 1) {
    // The order of the calls below is the order on the page, from top to bottom. The root owns
    // what is added, so the stored pointers need no release.
    Element& root = Root();
    root.Add(FabricBand(2, 14));
    root.Add(Spacer(24));
    root.Add(Title("La veillée", 70));
    _summary = &root.Add(Text("", 32)).Centered().MarginTop(12);
    _milestone = &root.Add(Text("", 30, Palette::Trance, true)).Centered().MarginTop(8);
    root.Add(Text("Attache un bo à ta paille", 34, Palette::Straw)).Centered().MarginTop(32);
    _advice = &root.Add(Text("", 28, WithAlpha(Palette::Ivory, 0.8f))).Centered().MarginTop(6);
    root.Add(Spacer(20));
    // The cards take the free height. A scroll view, because on a wide screen, late in a season, three cards and the
    // worn bo are taller than the page and would push the way home off it.
    _choices = &root.Add<ScrollView>().Grow();
    // Wraps, because the worn talismans add up over a season and may not fit on one line.
    _worn = &root.Add(Row()).Wrap().JustifyContent(Justify::Center);
    root.Add(Small("Rentrer à l'accueil", Raising(OnLeave))).AlignSelf(Align::Center).MinWidth(300).MarginTop(20);
    root.Add(Text("Ta saison et tes bo t'attendront ici.", 24, WithAlpha(Palette::Ivory, 0.55f)))
        .Centered()
        .MarginTop(8);
}

void VeilleeScreen::Present(std::string_view summary, std::string_view milestone, std::string_view advice,
                            BoList choices, BoList worn) {
    _summary->SetText(summary);
    _milestone->SetText(milestone).Displayed(!milestone.empty());
    _advice->SetText(advice).Displayed(!advice.empty());

    Element& cards = _choices->Content();
    // The old cards go first, since their buttons refer to the talismans of the previous call.
    cards.Clear();
    // Starts the new choice at the top, wherever the last one was left scrolled.
    _choices->SetOffset(0);
    if (choices.empty()) {
        cards.Add(Text("Tous tes bo sont déjà attachés.", 30, WithAlpha(Palette::Ivory, 0.7f))).Centered();
        // Without this button an empty choice would leave leaving for home as the only way on.
        cards.Add(Primary("Continuer", [this] { OnChosen.Raise(nullptr); }));
    }
    int index = 0;
    for (const BoDefinition* bo : choices)
        cards.Add(BuildChoice(*bo, index++));

    _worn->Clear();
    if (!worn.empty())
        _worn->Add(Text("Sur ta paille : ", 26, WithAlpha(Palette::Ivory, 0.6f)));
    for (const BoDefinition* bo : worn)
        _worn->Add(Chip(*bo));
}

std::unique_ptr<Element> VeilleeScreen::BuildChoice(const BoDefinition& bo, int index) {
    // Odd seeds give neighbouring cards different hems: cards 0, 1 and 2 get seeds 1, 3 and 5,
    // which start on yellow, trance and red.
    auto card = Card(index * 2 + 1);
    Element& body = Body(*card);
    body.Add(Text(Engine::Text::ToUpper(bo.Deity), 26, bo.Color, true)).LetterSpacing(4);
    body.Add(Text(bo.DisplayName, 42, Palette::Straw, true));
    body.Add(Text(bo.Description, 30)).MarginTop(8);
    // Captures the talisman itself and not the loop's pointer, so the action stays valid after
    // `Present` returns.
    const auto choose = [this, &bo] { OnChosen.Raise(&bo); };
    body.Add(Small("Attacher", choose, true)).AlignSelf(Align::End).MarginTop(16);
    return card;
}

}
