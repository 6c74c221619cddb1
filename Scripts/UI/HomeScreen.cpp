/*
 * Lays out the home page as four blocks spread from top to bottom: the top row, the title, the
 * menu and the footer. The constructor builds them all, which sets the labels that `Refresh` and
 * `ShowUpdate` later write to. The buttons do nothing but raise this page's events, so what
 * follows a press is up to the subscribers.
 */
#include "Scripts/UI/HomeScreen.h"

namespace Kovalune::UI {

using namespace UiKit;

namespace {

/// Two buttons that share the width equally, whatever their texts.
std::unique_ptr<Element> Pair(std::unique_ptr<Button> left, std::unique_ptr<Button> right) {
    auto pair = Row();
    // A basis of 0 makes the whole width grow from nothing instead of from each text's own width.
    // In a row of 600, the margins take 24 and each button gets 288.
    pair->Add(std::move(left)).Grow().Basis(0).MarginRight(12);
    pair->Add(std::move(right)).Grow().Basis(0).MarginLeft(12);
    return pair;
}

/// A line under a button of the pair above, half the row wide.
Label& AddDetail(Element& row) {
    return row.Add(Text("", 26, WithAlpha(Palette::Ivory, 0.6f))).Centered().Grow().Basis(0);
}

}

HomeScreen::HomeScreen(bool canQuit) : GameScreen("Accueil", 0) {
    Root().JustifyContent(Justify::SpaceBetween);
    BuildTopRow();
    BuildTitle();
    BuildMenu();
    BuildFooter(canQuit);
}

void HomeScreen::Refresh(int cowries, std::string_view playDetail, std::string_view dailyDetail,
                         std::string_view weeklyDetail) {
    _cowries->SetText(std::to_string(cowries));
    _playDetail->SetText(playDetail);
    _dailyDetail->SetText(dailyDetail);
    _weeklyDetail->SetText(weeklyDetail);
}

void HomeScreen::ShowUpdate(std::string_view version) {
    // Nothing here hides the button again; a later call only changes the version it names.
    _update->SetText(fmt::format("Version {} disponible", version)).Displayed(true);
}

void HomeScreen::BuildTopRow() {
    Element& row = Root().Add(Row()).AlignItems(Align::Center);
    _update = &row.Add(Small("", Raising(OnUpdate), true));
    _update->Background(Palette::Trance).TextColor(Palette::Night).Displayed(false);
    // The filler keeps the counter on the right, even while the update button is hidden and takes
    // no room.
    row.Add(Grow());
    row.Add(CowrieCounter(_cowries));
}

void HomeScreen::BuildTitle() {
    Element& block = Root().Add();
    block.Add(FabricBand(0, 18));
    block.Add(Spacer(28));
    block.Add(Title("KOVALUNE", 112));
    block.Add(Text("Personne n'est dedans.", 40, WithAlpha(Palette::Ivory, 0.85f))).Centered().Italic();
    block.Add(Spacer(28));
    block.Add(FabricBand(3, 18));
}

void HomeScreen::BuildMenu() {
    Element& menu = Root().Add();
    menu.Add(Primary("Veiller ce soir", Raising(OnPlay)));
    _playDetail = &menu.Add(Text("", 28, WithAlpha(Palette::Ivory, 0.7f))).Centered().MarginTop(8);
    menu.Add(Pair(Secondary("Les villages", Raising(OnVillages)), Secondary("Classements", Raising(OnRanks))));
    menu.Add(Pair(Secondary("Nuit du jour", Raising(OnDaily)), Secondary("Sept nuits", Raising(OnWeekly))));
    Element& details = menu.Add(Row()).MarginTop(6);
    // Added in the order of the buttons above, the daily one on the left and the weekly one on the
    // right.
    _dailyDetail = &AddDetail(details);
    _weeklyDetail = &AddDetail(details);
    menu.Add(Pair(Secondary("La confrérie", Raising(OnConfrerie)), Secondary("Bibliothèque", Raising(OnLibrary))));
    menu.Add(Pair(Secondary("Boutique", Raising(OnShop)), Secondary("Réglages", Raising(OnSettings))));
}

void HomeScreen::BuildFooter(bool canQuit) {
    Element& footer = Root().Add().AlignItems(Align::Center);
    // Without this button nothing on the page raises `OnQuit`.
    if (canQuit)
        footer.Add(Small("Quitter", Raising(OnQuit))).MinWidth(300).MarginBottom(24);
    footer.Add(Text("Hommage aux gardiens de la nuit du Bénin", 24, WithAlpha(Palette::Straw, 0.55f))).Centered();
}

}
