#pragma once

#include "Scripts/UI/GameScreen.h"

namespace Kovalune::Village {
class VillageCatalog;
struct VillageDefinition;
}

namespace Kovalune::Run::Progress {
struct PlayerProfile;
struct SavedSeason;
struct VillageProgress;
}

namespace Kovalune::UI {

/// The villages in their order of play, each with its nights, and a way to play or to unlock it.
class MapScreen final : public GameScreen {
public:
    Engine::Event<> OnBack;
    Engine::Event<const Village::VillageDefinition&> OnPlayVillage;
    Engine::Event<const Village::VillageDefinition&, int> OnPlayNight; ///< Nights count from 1.
    Engine::Event<const Village::VillageDefinition&> OnUnlockVillage;

    MapScreen();

    /// Rebuilds the list, whose buttons point into the catalogue. Every village gets a progress record in the profile.
    void Refresh(const Village::VillageCatalog& catalog, Run::Progress::PlayerProfile& profile);

private:
    std::unique_ptr<Element> BuildCard(const Village::VillageDefinition& village, int index,
                                       Run::Progress::PlayerProfile& profile);
    std::unique_ptr<Element> Nights(const Village::VillageDefinition& village,
                                    const Run::Progress::VillageProgress& progress,
                                    const Run::Progress::SavedSeason& saved);
    std::unique_ptr<Button> PlayButton(const Village::VillageDefinition& village,
                                       const Run::Progress::PlayerProfile& profile);
    std::unique_ptr<Button> UnlockButton(const Village::VillageDefinition& village, int cowries);

    Label* _cowries = nullptr;
    ScrollView* _list;
};

}
