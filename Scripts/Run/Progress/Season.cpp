/*
 * Carries one run of nights from its first night to its last: the night number, the talismans
 * picked and the running totals. RecordNight adds up a night's results but does not move on;
 * Advance does that and leaves a choice owed, which Pick settles. ToSave and Restore turn the run
 * into plain values and back, with talismans stored as ids.
 */
#include "Scripts/Run/Progress/Season.h"

#include "Scripts/Run/Bo/BoDefinition.h"
#include "Scripts/Run/NightSetup.h"
#include "Scripts/Run/Progress/Calendars.h"
#include "Scripts/Village/VillageDefinition.h"

namespace Kovalune::Run::Progress {

using Engine::SaturatingAdd;
using Kovalune::Village::VillageDefinition;
using Run::Bo::BoDefinition;

namespace {

/// Keeps the draft's draws apart from those of the night.
constexpr int DraftSalt = 0x2545F491;

}

// _night copies the clamped _startNight, which works because the header declares _startNight
// first.
Season::Season(const VillageDefinition& village, int startNight, int baseSeed, SeasonKind kind)
    : _village(&village), _startNight(std::max(startNight, 1)), _night(_startNight), _baseSeed(baseSeed), _kind(kind) {}

Season Season::Restore(const SavedSeason& save, const VillageDefinition& village, const BoFinder& findBo) {
    Season season(village, save.StartNight, save.BaseSeed, SeasonKind::Village);
    season._night = std::max(save.Night, 1);
    season._reviveUsed = save.ReviveUsed;
    season._cowriesEarned = save.CowriesEarned;
    season._perfectSpins = save.PerfectSpins;
    season._nightsSurvived = save.NightsSurvived;
    for (const std::string& id : save.Bo)
        season.Pick(findBo(id));
    // Must follow the loop, as each Pick clears the flag and a choice still owed would be lost.
    season._awaitingBo = save.AwaitingBo;
    return season;
}

SavedSeason Season::ToSave() const {
    return {.Village = _village->FrenchName,
            .StartNight = _startNight,
            .Night = _night,
            .BaseSeed = _baseSeed,
            .Bo = TakenBoIds(),
            .ReviveUsed = _reviveUsed,
            .AwaitingBo = _awaitingBo,
            .CowriesEarned = _cowriesEarned,
            .PerfectSpins = _perfectSpins,
            .NightsSurvived = _nightsSurvived};
}

int Season::FinalNight() const {
    // The start night counts as one of the week's nights, hence the minus one. A daily season ends
    // on the night it starts.
    if (IsWeekly())
        return SaturatingAdd(_startNight, WeeklyNights::Nights - 1);
    return IsDaily() ? _startNight : _village->NightsToComplete;
}

int Season::NightSeed() const {
    return SeedForNight(_baseSeed, _night);
}

int Season::DraftSeed() const {
    // The same base seed and night give the same offers again, so a reloaded season cannot redraw
    // them.
    return NightSeed() ^ DraftSalt;
}

std::vector<std::string> Season::TakenBoIds() const {
    std::vector<std::string> ids;
    for (const BoDefinition* bo : _bo)
        ids.push_back(bo->Id);
    return ids;
}

Run::Bo::BoLoadout Season::Loadout() const {
    std::vector<Run::Bo::BoEffect> effects;
    for (const BoDefinition* bo : _bo)
        effects.push_back(bo->Effect);
    return Run::Bo::BoLoadout(effects);
}

void Season::Pick(const BoDefinition* bo) {
    // Talismans are compared by address, so the same catalogue entry is held once. A null or
    // repeated pick still settles the choice.
    if (bo && std::ranges::find(_bo, bo) == _bo.end())
        _bo.push_back(bo);
    _awaitingBo = false;
}

void Season::RecordNight(bool survived, int cowries, int perfectSpins) {
    _cowriesEarned = SaturatingAdd(_cowriesEarned, cowries);
    _perfectSpins = SaturatingAdd(_perfectSpins, perfectSpins);
    if (survived)
        _nightsSurvived = SaturatingAdd(_nightsSurvived, 1);
}

void Season::Advance() {
    _night = SaturatingAdd(_night, 1);
    _awaitingBo = true;
}

}
