#include "Scripts/UI/HomeScreen.h"

namespace Kovalune::UI {

using namespace UiKit;

namespace {

constexpr Engine::Color DetailTone = WithAlpha(Palette::Ivory, 0.85f);

/// Two buttons that share the width equally, whatever their texts.
std::unique_ptr<Element> Pair(std::unique_ptr<Button> left, std::unique_ptr<Button> right) {
    auto pair = Row();
    pair->Add(std::move(left)).Grow().Basis(0).MarginRight(12);
    pair->Add(std::move(right)).Grow().Basis(0).MarginLeft(12);
    return pair;
}

/// A line under a button, on a tag of its own: a lit house often lies behind it.
Label& AddDetail(Element& parent, float size) {
    Label& detail = parent.Add(Text("", size, DetailTone)).Centered().AlignSelf(Align::Center);
    return detail.Background(Backing).Pill().PaddingX(20).PaddingY(4);
}

std::unique_ptr<Button> Entry(std::string_view text, Engine::Event<>& event) {
    auto button = Secondary(text, Raising(event));
    button->Background(Backing);
    return button;
}

}

HomeScreen::HomeScreen(bool canQuit) : GameScreen("Accueil", 0) {
    // Most of the free height goes to the middle, where the village and its guardian are.
    BuildTopRow();
    Root().Add().Grow(1);
    BuildTitle();
    Root().Add().Grow(14);
    BuildMenu();
    Root().Add().Grow(1);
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
    _update->SetText(fmt::format("Version {} disponible", version)).Displayed(true);
}

void HomeScreen::BuildTopRow() {
    Element& row = Root().Add(Row()).AlignItems(Align::Center);
    _update = &row.Add(Small("", Raising(OnUpdate), true));
    _update->Background(Palette::Trance).TextColor(Palette::Night).Displayed(false);
    row.Add(Grow());
    row.Add(CowrieCounter(_cowries));
}

void HomeScreen::BuildTitle() {
    Element& block = Root().Add().Background(Backing);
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
    _playDetail = &AddDetail(menu, 28).MarginTop(8);
    menu.Add(Pair(Entry("Les villages", OnVillages), Entry("Classements", OnRanks)));
    menu.Add(Pair(Entry("Nuit du jour", OnDaily), Entry("Sept nuits", OnWeekly)));
    Element& details = menu.Add(Row()).MarginTop(6);
    _dailyDetail = &AddDetail(details.Add().Grow().Basis(0), 26);
    _weeklyDetail = &AddDetail(details.Add().Grow().Basis(0), 26);
    menu.Add(Pair(Entry("La confrérie", OnConfrerie), Entry("Bibliothèque", OnLibrary)));
    menu.Add(Pair(Entry("Boutique", OnShop), Entry("Réglages", OnSettings)));
}

void HomeScreen::BuildFooter(bool canQuit) {
    Element& footer = Root().Add().AlignItems(Align::Center);
    if (canQuit)
        footer.Add(Small("Quitter", Raising(OnQuit))).MinWidth(300).MarginBottom(24).Background(Backing);
    footer.Add(Haloed("Hommage aux gardiens de la nuit du Bénin", 24, WithAlpha(Palette::Straw, 0.55f))).Centered();
}

}
