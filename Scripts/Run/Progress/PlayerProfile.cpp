/*
 * Holds the rules for changing a player's profile: cowries, unlocked and owned things, progress in
 * villages, daily and weekly records, and friends. The id lists go through Holds and AddOnce,
 * which compare ids exactly and keep the order in which they were added. Nothing here writes to
 * storage, so a change lasts only once the caller saves the profile. Cowries enter through Earn,
 * which never lowers them, and leave through TrySpend, which never takes them below zero.
 */
#include "Scripts/Run/Progress/PlayerProfile.h"

#include "Engine/Base/Json.h"
#include "Engine/Base/SecureRandom.h"
#include "Engine/Base/Text.h"

namespace Kovalune::Run::Progress {

using Engine::SaturatingAdd;

namespace {

constexpr std::size_t SupportCodeLength = 8;

bool Holds(const std::vector<std::string>& ids, std::string_view id) {
    return std::ranges::find(ids, id) != ids.end();
}

bool AddOnce(std::vector<std::string>& ids, std::string_view id) {
    // A linear search that returns false for an id already held, which lets AddFriend and TakeTip
    // report whether anything changed.
    if (Holds(ids, id))
        return false;
    ids.emplace_back(id);
    return true;
}

}

PlayerProfile PlayerProfile::CreateNew(std::string_view firstVillage, std::vector<std::string> defaultBo,
                                       std::vector<std::string> defaultCosmetics, std::string_view cloth,
                                       std::string_view guardian) {
    PlayerProfile profile;
    profile.PlayerId = Engine::SecureRandom::Uuid();
    // UnlockVillage and AddGuardian ignore an empty id, so an empty argument leaves the list
    // empty. The two default lists are taken whole, without a search for duplicates.
    profile.UnlockVillage(firstVillage);
    profile.LastVillage = firstVillage;
    profile.UnlockedBo = std::move(defaultBo);
    profile.OwnedCosmetics = std::move(defaultCosmetics);
    profile.EquippedCloth = cloth;
    profile.AddGuardian(guardian);
    profile.SelectedGuardian = guardian;
    return profile;
}

void PlayerProfile::Repair() {
    // Only a missing id is replaced. One that exists must stay, since the support code is derived
    // from it.
    if (PlayerId.empty())
        PlayerId = Engine::SecureRandom::Uuid();
    Version = CurrentVersion;
}

std::string PlayerProfile::SupportCode() const {
    std::string signs = PlayerId;
    std::erase(signs, '-');
    // Too short an id gives a question mark rather than a partial code. An id that begins 3f2a9c1b
    // gives 3F2A9C1B.
    if (Engine::Text::Length(signs) < SupportCodeLength)
        return "?";
    return Engine::Text::ToUpper(Engine::Text::Truncate(signs, SupportCodeLength));
}

void PlayerProfile::Earn(int cowries) {
    // A negative amount counts as 0, and a sum too large for the type stops at its limit instead
    // of wrapping.
    Cowries = SaturatingAdd(Cowries, std::max(cowries, 0));
}

bool PlayerProfile::TrySpend(int cowries) {
    // A negative price is refused because subtracting it would add cowries. Spending exactly what
    // is left is allowed, and a refusal changes nothing.
    if (cowries < 0 || cowries > Cowries)
        return false;
    Cowries -= cowries;
    return true;
}

bool PlayerProfile::IsVillageUnlocked(std::string_view village) const {
    return Holds(UnlockedVillages, village);
}

bool PlayerProfile::IsBoUnlocked(std::string_view id) const {
    return Holds(UnlockedBo, id);
}

bool PlayerProfile::Owns(std::string_view cosmeticId) const {
    return Holds(OwnedCosmetics, cosmeticId);
}

bool PlayerProfile::OwnsGuardian(std::string_view id) const {
    return Holds(OwnedGuardians, id);
}

void PlayerProfile::UnlockVillage(std::string_view village) {
    if (!village.empty())
        AddOnce(UnlockedVillages, village);
}

void PlayerProfile::UnlockBo(std::string_view id) {
    AddOnce(UnlockedBo, id);
}

void PlayerProfile::AddCosmetic(std::string_view cosmeticId) {
    AddOnce(OwnedCosmetics, cosmeticId);
}

void PlayerProfile::AddGuardian(std::string_view id) {
    if (!id.empty())
        AddOnce(OwnedGuardians, id);
}

bool PlayerProfile::SelectGuardian(std::string_view id) {
    // A guardian that is not owned leaves the present choice as it was.
    if (!OwnsGuardian(id))
        return false;
    SelectedGuardian = id;
    return true;
}

VillageProgress& PlayerProfile::ProgressOf(std::string_view village) {
    const auto found = std::ranges::find(Villages, village, &VillageProgress::Village);
    // An unknown village gets an entry here, so the caller can write to it through the reference.
    // Do not hold that reference while another village may be added, as the entries may move.
    return found != Villages.end() ? *found : Villages.emplace_back(VillageProgress{std::string(village)});
}

VillageProgress PlayerProfile::ProgressOf(std::string_view village) const {
    const auto found = std::ranges::find(Villages, village, &VillageProgress::Village);
    // Gives a copy, and for an unknown village a fresh record that is not added to the profile.
    return found != Villages.end() ? *found : VillageProgress{std::string(village)};
}

// Updates the records after a night and tells what it opened. With 5 nights to complete and a best
// of 3, surviving night 4 returns NightOpened and night 4 again returns None. Night 5 returns
// VillageCompleted the first time only.
NightMilestone PlayerProfile::RecordNight(std::string_view village, int night, bool survived, int nightsToComplete) {
    LastVillage = village;
    VillageProgress& progress = ProgressOf(LastVillage);
    // A lost night still sets the last village and makes sure that it has an entry, but counts for
    // nothing else.
    if (!survived)
        return NightMilestone::None;

    TotalNightsSurvived = SaturatingAdd(TotalNightsSurvived, 1);
    // The old best is taken out as the new one goes in, because the comparison below needs it.
    const int previousBest = std::exchange(progress.BestNight, std::max(progress.BestNight, night));
    // Completing comes before opening a night, so the last night never reports NightOpened, even
    // when it is a new best.
    if (night >= nightsToComplete)
        return std::exchange(progress.Completed, true) ? NightMilestone::None : NightMilestone::VillageCompleted;
    return night > previousBest ? NightMilestone::NightOpened : NightMilestone::None;
}

int PlayerProfile::NextNightIn(std::string_view village, int nightsToComplete) {
    // A season under way in this village decides the night; otherwise the village's progress does.
    // On a profile that is not const, asking about an unknown village adds an entry for it.
    return CurrentSeason.IsIn(village) ? CurrentSeason.Night : ProgressOf(village).ReachedNight(nightsToComplete);
}

int PlayerProfile::NextNightIn(std::string_view village, int nightsToComplete) const {
    return CurrentSeason.IsIn(village) ? CurrentSeason.Night : ProgressOf(village).ReachedNight(nightsToComplete);
}

void PlayerProfile::RecordDaily(std::string_view dateKey, int score) {
    // The braces are evaluated before the assignment, so the old BestEver is still there to
    // compare. A later call for the same date replaces its score, even with a lower one.
    Daily = {std::string(dateKey), score, std::max(Daily.BestEver, score)};
}

int PlayerProfile::RecordWeekly(std::string_view week, int nightsHeld, int score,
                                std::span<const WeeklyReward> rewards) {
    // A new week starts from a blank record, which makes its rewards payable again.
    if (Weekly.Week != week)
        Weekly = {std::string(week)};
    Weekly.BestNights = std::max(Weekly.BestNights, nightsHeld);
    Weekly.BestScore = std::max(Weekly.BestScore, score);

    int paid = 0;
    for (const WeeklyReward& reward : rewards)
        if (reward.Nights <= nightsHeld && reward.Nights > Weekly.RewardedNights)
            paid = SaturatingAdd(paid, reward.Cowries);
    // Raised only after the loop, which compares with the old value, and never lowered, so a
    // weaker run cannot make a reward payable twice.
    Weekly.RewardedNights = std::max(Weekly.RewardedNights, nightsHeld);
    Earn(paid);
    return paid;
}

bool PlayerProfile::AddFriend(std::string_view friendCode) {
    // Refuses an empty code, the player's own and one too many; AddOnce then refuses a friend
    // already listed. The comparison is exact, so the code should be normalized first.
    if (friendCode.empty() || friendCode == Account.FriendCode || std::ssize(Friends) >= MaxFriends)
        return false;
    return AddOnce(Friends, friendCode);
}

bool PlayerProfile::RemoveFriend(std::string_view friendCode) {
    const auto found = std::ranges::find(Friends, friendCode);
    if (found == Friends.end())
        return false;
    Friends.erase(found);
    return true;
}

bool PlayerProfile::TakeTip(std::string_view id) {
    // Marks the tip as seen while asking, so the answer is true once per id and false from then
    // on.
    return AddOnce(SeenTips, id);
}

// These keys name the saved data: under a new key, the value in a profile already stored would no
// longer be found.
void PlayerProfile::Map(Engine::JsonMapper& json) {
    json("Version", Version);
    json("Cowries", Cowries);
    json("UnlockedVillages", UnlockedVillages);
    json("Villages", Villages);
    json("UnlockedBo", UnlockedBo);
    json("OwnedCosmetics", OwnedCosmetics);
    json("EquippedCloth", EquippedCloth);
    json("OwnedGuardians", OwnedGuardians);
    json("SelectedGuardian", SelectedGuardian);
    json("PlayerId", PlayerId);
    json("LastVillage", LastVillage);
    json("CurrentSeason", CurrentSeason);
    json("Settings", Settings);
    json("Daily", Daily);
    json("Weekly", Weekly);
    json("Account", Account);
    json("Friends", Friends);
    json("TotalNightsSurvived", TotalNightsSurvived);
    json("TotalPerfectSpins", TotalPerfectSpins);
    json("TotalSeasons", TotalSeasons);
    json("FirstRoundDone", FirstRoundDone);
    json("SeenTips", SeenTips);
    json("FestivalOpened", FestivalOpened);
}

}
