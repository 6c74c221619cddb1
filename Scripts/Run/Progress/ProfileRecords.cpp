/*
 * Works out which nights of a village are open, and ties each stored field of the profile's small
 * records to its key. A field added to one of these records needs its own entry in that record's
 * Map, or the mapper never sees it.
 */
#include "Scripts/Run/Progress/ProfileRecords.h"

#include "Engine/Base/Json.h"

namespace Kovalune::Run::Progress {

int VillageProgress::ReachedNight(int nightsToComplete) const {
    // With BestNight 3 and 7 nights to complete, night 4 is the highest open; with BestNight 7 the
    // cap holds it at 7. A count of zero or less is taken as 1. The saturating add keeps a huge
    // BestNight from wrapping to a negative night.
    return std::min(Engine::SaturatingAdd(BestNight, 1), std::max(nightsToComplete, 1));
}

bool VillageProgress::IsNightOpen(int night, int nightsToComplete) const {
    return night >= 1 && night <= ReachedNight(nightsToComplete);
}

void VillageProgress::Map(Engine::JsonMapper& json) {
    json("Village", Village);
    json("BestNight", BestNight);
    json("Completed", Completed);
}

void SavedSeason::Map(Engine::JsonMapper& json) {
    json("Village", Village);
    json("StartNight", StartNight);
    json("Night", Night);
    json("BaseSeed", BaseSeed);
    json("Bo", Bo);
    json("ReviveUsed", ReviveUsed);
    json("AwaitingBo", AwaitingBo);
    json("CowriesEarned", CowriesEarned);
    json("PerfectSpins", PerfectSpins);
    json("NightsSurvived", NightsSurvived);
}

void GameSettings::Map(Engine::JsonMapper& json) {
    json("MusicVolume", MusicVolume);
    json("SfxVolume", SfxVolume);
    json("Vibration", Vibration);
    json("BeatRing", BeatRing);
    json("ShareStats", ShareStats);
    json("RecordClips", RecordClips);
}

void OnlineAccount::Map(Engine::JsonMapper& json) {
    json("RecoveryCode", RecoveryCode);
    json("Registered", Registered);
    json("FriendCode", FriendCode);
    json("NameTitle", NameTitle);
    json("NamePlace", NamePlace);
    json("CloudRevision", CloudRevision);
    json("CloudSavedAt", CloudSavedAt);
}

void DailyRecord::Map(Engine::JsonMapper& json) {
    json("Date", Date);
    json("Score", Score);
    json("BestEver", BestEver);
}

void WeeklyRecord::Map(Engine::JsonMapper& json) {
    json("Week", Week);
    json("BestNights", BestNights);
    json("BestScore", BestScore);
    json("RewardedNights", RewardedNights);
}

}
