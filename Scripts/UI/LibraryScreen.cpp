/*
 * Shows the lore by shelf, and one entry at a time in a reader. The list and the reader share the
 * same place, and `SetReading` makes sure only one of them is displayed. `Refresh` stores where
 * the catalog and the profile are, then `ShowList` rebuilds the current shelf; a tab or a way back
 * ends there too. An entry opens only through the button on its card, which locked entries lack.
 */
#include "Scripts/UI/LibraryScreen.h"

#include "Scripts/Run/Lore/LoreCatalog.h"
#include "Scripts/Run/Progress/PlayerProfile.h"

#include <fmt/format.h>

namespace Kovalune::UI {

using namespace UiKit;
using Run::Lore::LoreCatalog;
using Run::Lore::LoreCategory;
using Run::Lore::LoreEntry;

namespace {

/// A closed page's picture is a dark silhouette: its shape shows, but neither its colours nor its details.
constexpr Engine::Color SilhouetteTint{0.1f, 0.1f, 0.15f, 1};

/// Ends a card with the button that opens it, or dims it when there is no way in.
void AddWayIn(Element& card, std::string_view action, Action onOpen) {
    // An empty action means the card is locked: it gets no button, and `action` is not used.
    if (onOpen)
        Body(card).Add(Small(action, std::move(onOpen), true)).AlignSelf(Align::End).MarginTop(12);
    else
        card.Opacity(0.6f);
}

std::unique_ptr<Element> DoorCard(std::string_view title, std::string_view text, std::string_view action,
                                  Action onOpen) {
    auto card = Card(5);
    Body(*card).Add(Text(title, 40, Palette::Trance, true));
    Body(*card).Add(Text(text, 28, WithAlpha(Palette::Ivory, 0.85f)));
    AddWayIn(*card, action, std::move(onOpen));
    return card;
}

}

LibraryScreen::LibraryScreen() : GameScreen("Bibliothèque", 1) {
    Element& root = Root();
    // The header's back button has two steps: from the reader it returns to the list, and only
    // from the list does it leave the page.
    const auto back = [this] { HandleBack(); };
    root.Add(Header("Bibliothèque", back, _cowries));
    _tabsScroll = &root.Add<ScrollView>(FlexDirection::Row).NoShrink().MarginBottom(20);
    _tabs = &_tabsScroll->Content().Add<TabStrip<LoreCategory>>([this](LoreCategory shelf) { SelectCategory(shelf); });
    for (const LoreCategory shelf : LoreCatalog::Shelves)
        _tabs->AddTab(shelf, LoreCatalog::Label(shelf)).MarginRight(12);
    _list = &root.Add<ScrollView>().Grow();
    _reader = &root.Add<ScrollView>().Grow().Displayed(false);
}

void LibraryScreen::Refresh(const LoreCatalog& catalog, const Run::Progress::PlayerProfile& profile,
                            int villagesAtPeace, int villageCount) {
    // Only the addresses are kept, so both objects must live as long as the page can be used. The
    // two counts are copies, and change only with another refresh.
    _catalog = &catalog;
    _profile = &profile;
    _villagesAtPeace = villagesAtPeace;
    _villageCount = villageCount;
    _cowries->SetText(std::to_string(profile.Cowries));
    // This also closes an entry that was being read and returns the list to its top.
    ShowList();
}

void LibraryScreen::HandleBack() {
    if (_reader->IsDisplayed())
        ShowList();
    else
        OnBack.Raise();
}

void LibraryScreen::SelectCategory(LoreCategory category) {
    _category = category;
    ShowList();
}

void LibraryScreen::SetReading(bool isReading) {
    _reader->Displayed(isReading);
    _list->Displayed(!isReading);
    _tabsScroll->Displayed(!isReading);
}

void LibraryScreen::ShowList() {
    SetReading(false);
    _tabs->Highlight(_category);
    // A tab can be pressed before the first `Refresh`, when there is nothing to list. `_profile`
    // is set together with `_catalog`, so this check covers the cards below as well.
    if (!_catalog)
        return;

    Element& list = _list->Content();
    list.Clear();
    // Two shelves begin with a special card, placed before the entries and outside their
    // numbering.
    if (_category == LoreCategory::Masks)
        list.Add(FestivalCard());
    if (_category == LoreCategory::HowToPlay)
        list.Add(DoorCard("La première ronde", "Les cinq gestes, au calme, dans le premier village.", "Refaire",
                          Raising(OnReplayRound)));
    int index = 0;
    for (const LoreEntry* entry : _catalog->In(_category))
        list.Add(EntryCard(*entry, index++));
    // The list is shared by all the shelves, so without this a new one would open where the last
    // was scrolled.
    _list->SetOffset(0);
}

void LibraryScreen::ShowEntry(const LoreEntry& entry) {
    // Only the reader is rebuilt here. The list is hidden but left whole, so the button whose
    // press led here is not destroyed in the middle of its own callback.
    SetReading(true);
    Element& page = _reader->Content();
    page.Clear();
    if (entry.Illustration)
        page.Add(Picture(entry.Illustration, 420, 420)).AlignSelf(Align::Center);
    page.Add(FabricBand(static_cast<int>(entry.Category), 10));
    page.Add(Spacer(20));
    page.Add(Title(entry.Title, 60));
    page.Add(Text(entry.Subtitle, 32, WithAlpha(Palette::Ivory, 0.8f))).Centered().Italic().MarginBottom(28);
    for (const std::string& paragraph : entry.Paragraphs)
        page.Add(Text(paragraph, 32)).MarginBottom(22);
    if (!entry.Sources.empty())
        page.Add(Text("Sources : " + entry.Sources, 24, WithAlpha(Palette::Straw, 0.7f))).MarginTop(12);
    // `ShowList` clears the list and not the reader, so this button too survives its own press.
    page.Add(Secondary("Retour aux fiches", [this] { ShowList(); })).MarginTop(28).MarginBottom(40);
    _reader->SetOffset(0);
}

bool LibraryScreen::IsOpen(const LoreEntry& entry) const {
    // An entry that names no village is open to everyone, and the profile is not asked.
    return entry.RequiredVillage.empty() || _profile->IsVillageUnlocked(entry.RequiredVillage);
}

std::unique_ptr<Element> LibraryScreen::FestivalCard() {
    constexpr std::string_view Name = "La grande sortie des masques";
    // Once opened, the festival stays open whatever the counts say. Before that, 19 villages out
    // of 20 still gives the waiting card, and the twentieth opens the way.
    if (_profile->FestivalOpened || _villagesAtPeace >= _villageCount)
        return DoorCard(Name, "La fête des vingt villages, sur la grande place.",
                        _profile->FestivalOpened ? "Revoir" : "Y aller", Raising(OnFestival));
    const std::string wait = fmt::format("Elle aura lieu quand tous les villages seront en paix : {} sur {}.",
                                         _villagesAtPeace, _villageCount);
    // No action is given, so the card is dimmed and the empty label never shows.
    return DoorCard(Name, wait, "", nullptr);
}

std::unique_ptr<Element> LibraryScreen::EntryCard(const LoreEntry& entry, int index) {
    const bool isOpen = IsOpen(entry);
    auto card = Card(index + 1);
    Element& row = Body(*card).Add(Row()).AlignItems(Align::Center);
    if (entry.Illustration)
        row.Add(Picture(entry.Illustration, 130, 130))
            .MarginRight(24)
            .Tint(isOpen ? Engine::Color::White() : SilhouetteTint);

    Element& names = row.Add().Grow();
    names.Add(Text(entry.Title, 40, Palette::Straw, true));
    const std::string detail = isOpen ? entry.Subtitle : "À découvrir : débloque " + entry.RequiredVillage;
    names.Add(Text(detail, 26, WithAlpha(Palette::Ivory, 0.75f)));

    // The entry is captured by reference, so it must stay in place in the catalog for as long as
    // its card exists.
    const Action read = [this, &entry] { ShowEntry(entry); };
    AddWayIn(*card, "Lire", isOpen ? read : nullptr);
    return card;
}

}
