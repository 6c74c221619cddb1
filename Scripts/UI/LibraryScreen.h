#pragma once

#include "Scripts/Run/Lore/LoreEntry.h"
#include "Scripts/UI/GameScreen.h"
#include "Scripts/UI/TabStrip.h"

namespace Kovalune::Run::Lore {
class LoreCatalog;
}

namespace Kovalune::Run::Progress {
struct PlayerProfile;
}

namespace Kovalune::UI {

/// Shelves of pages to read, and the doors to the practice night and the festival. It reopens on the last shelf chosen.
class LibraryScreen final : public GameScreen {
public:
    LibraryScreen();

    Engine::Event<> OnBack;
    Engine::Event<> OnReplayRound;
    Engine::Event<> OnFestival;

    /// Shows the current shelf from its top. The catalogue and the profile are read again at each change of shelf.
    void Refresh(const Run::Lore::LoreCatalog& catalog, const Run::Progress::PlayerProfile& profile,
                 int villagesAtPeace, int villageCount);

private:
    void HandleBack();
    void SelectCategory(Run::Lore::LoreCategory category);
    void SetReading(bool isReading);
    void ShowList();
    void ShowEntry(const Run::Lore::LoreEntry& entry);
    bool IsOpen(const Run::Lore::LoreEntry& entry) const;
    std::unique_ptr<Element> FestivalCard();
    std::unique_ptr<Element> EntryCard(const Run::Lore::LoreEntry& entry, int index);

    Label* _cowries;
    ScrollView* _tabsScroll;
    TabStrip<Run::Lore::LoreCategory>* _tabs;
    ScrollView* _list;
    ScrollView* _reader;
    const Run::Lore::LoreCatalog* _catalog = nullptr;
    const Run::Progress::PlayerProfile* _profile = nullptr;
    int _villagesAtPeace = 0;
    int _villageCount = 0;
    Run::Lore::LoreCategory _category = Run::Lore::LoreCategory::Kovalune;
};

}
