// Reads whatever the fuzzer makes up as a saved game. It must be refused, or else survive being saved again and being
// played on, whatever its numbers.

#include "Engine/Base/Json.h"
#include "Scripts/Run/Online/RecoveryCode.h"
#include "Scripts/Run/Online/ServerTime.h"
#include "Scripts/Run/Online/VeilleurName.h"
#include "Scripts/Run/Progress/Calendars.h"
#include "Scripts/Run/Progress/PlayerProfile.h"
#include "Scripts/Run/Progress/Season.h"
#include "Scripts/Village/VillageDefinition.h"

#include <cstdlib>

using namespace Kovalune::Run::Online;
using namespace Kovalune::Run::Progress;

namespace {

void ShowAccount(const PlayerProfile& profile) {
    const OnlineAccount& account = profile.Account;
    // The results are dropped on purpose: each call only has to get through whatever text and
    // numbers the account holds.
    profile.SupportCode();
    RecoveryCode::Format(account.RecoveryCode);
    VeilleurName::Signed(account.NameTitle, VeilleurName::Step(account.NamePlace, 1, 40), account.FriendCode);
    ParseServerTime(account.CloudSavedAt);
}

void PlayANight(PlayerProfile& profile) {
    const Kovalune::Village::VillageDefinition village;
    // The lookup answers null for every name, so a saved season must be restorable even when none
    // of its names leads to anything.
    Season season = Season::Restore(profile.CurrentSeason, village, [](std::string_view) { return nullptr; });
    season.DraftSeed();
    season.RecordNight(true, 100, 10);
    // Earnings and the night's number are read once the season has recorded the night, and before
    // `Advance` changes it.
    profile.Earn(season.CowriesEarned());
    profile.RecordNight(village.FrenchName, season.Night(), true, village.NightsToComplete);
    profile.NextNightIn(village.FrenchName, village.NightsToComplete);
    profile.RecordWeekly(profile.Weekly.Week, season.NightsSurvived(), 0, WeeklyNights::Rewards);
    profile.TrySpend(150);
    season.Advance();
    profile.KeepSeason(season.ToSave());
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    PlayerProfile profile;
    // Only the first reading is inside the try. A `JsonError` here is a proper refusal, while an
    // exception from a later step escapes and ends the run as a finding.
    try {
        profile = Engine::FromJson<PlayerProfile>(std::string(data, data + size));
    } catch (const Engine::JsonError&) {
        return 0;
    }
    profile.Repair();
    ShowAccount(profile);
    PlayANight(profile);
    // Compared after the night, so that what playing wrote into the profile is covered too.
    if (Engine::FromJson<PlayerProfile>(Engine::ToJson(profile, true)) != profile)
        std::abort();
    return 0;
}
