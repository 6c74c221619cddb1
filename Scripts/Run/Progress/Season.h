#pragma once

#include "Engine/Base/Enum.h"
#include "Scripts/Run/Progress/ProfileRecords.h"

#include <array>
#include <functional>
#include <span>

namespace Kovalune::Village {
struct VillageDefinition;
}

namespace Kovalune::Run::Bo {
struct BoDefinition;
class BoLoadout;
}

namespace Kovalune::Run::Progress {

enum class SeasonKind { Village, Daily, Weekly };

/// Night reports carry these names, in lower case.
constexpr auto EnumNames(SeasonKind) {
    return std::array{"Village", "Daily", "Weekly"};
}

/// One run of nights in one village. The village and the talismans belong to their catalogues, and must outlive it.
class Season {
public:
    /// Gives null for an unknown id.
    using BoFinder = std::function<const Run::Bo::BoDefinition*(std::string_view id)>;

    Season(const Kovalune::Village::VillageDefinition& village, int startNight, int baseSeed, SeasonKind kind);

    /// Talismans that are no longer known are left out.
    static Season Restore(const SavedSeason& save, const Kovalune::Village::VillageDefinition& village,
                          const BoFinder& findBo);
    SavedSeason ToSave() const;

    const Kovalune::Village::VillageDefinition& Village() const { return *_village; }
    SeasonKind Kind() const { return _kind; }
    bool IsDaily() const { return _kind == SeasonKind::Daily; }
    bool IsWeekly() const { return _kind == SeasonKind::Weekly; }
    /// Only village seasons are kept in the profile.
    bool IsKept() const { return _kind == SeasonKind::Village; }

    int StartNight() const { return _startNight; }
    /// The night being played, or the next to play.
    int Night() const { return _night; }
    int FinalNight() const;
    bool IsFinalNight() const { return _night >= FinalNight(); }

    int BaseSeed() const { return _baseSeed; }
    int NightSeed() const;
    /// Decides the talismans offered before this night.
    int DraftSeed() const;

    /// The talismans, in the order picked.
    std::span<const Run::Bo::BoDefinition* const> Bo() const { return _bo; }
    std::vector<std::string> TakenBoIds() const;
    Run::Bo::BoLoadout Loadout() const;

    /// Whether a talisman choice is owed before the next night.
    bool AwaitingBo() const { return _awaitingBo; }
    bool ReviveUsed() const { return _reviveUsed; }
    int CowriesEarned() const { return _cowriesEarned; }
    int PerfectSpins() const { return _perfectSpins; }
    int NightsSurvived() const { return _nightsSurvived; }

    /// Settles the choice that was owed; null picks nothing.
    void Pick(const Run::Bo::BoDefinition* bo);
    void RecordNight(bool survived, int cowries, int perfectSpins);
    /// On to the next night, with a talisman choice owed.
    void Advance();
    void UseRevive() { _reviveUsed = true; }

private:
    std::vector<const Run::Bo::BoDefinition*> _bo;
    const Kovalune::Village::VillageDefinition* _village;
    int _startNight;
    int _night;
    int _baseSeed;
    SeasonKind _kind;
    int _cowriesEarned = 0;
    int _perfectSpins = 0;
    int _nightsSurvived = 0;
    bool _reviveUsed = false;
    bool _awaitingBo = false;
};

}
