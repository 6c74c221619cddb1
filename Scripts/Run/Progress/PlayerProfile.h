#pragma once

#include "Scripts/Run/Progress/ProfileRecords.h"

#include <span>

namespace Kovalune::Run::Progress {

enum class NightMilestone {
    None,
    NightOpened,      ///< A night survived for the first time has opened the next.
    VillageCompleted, ///< The village's last night has been survived for the first time.
};

/// The whole saved game. The field names are the keys of the file and of the cloud copy: never rename one.
/// A village's key is its French name. Counters saturate instead of overflowing.
struct PlayerProfile {
    static constexpr int CurrentVersion = 4;
    static constexpr int MaxFriends = 50;

    int Version = CurrentVersion;
    int Cowries = 0;
    std::vector<std::string> UnlockedVillages;
    std::vector<VillageProgress> Villages;
    std::vector<std::string> UnlockedBo;
    std::vector<std::string> OwnedCosmetics;
    std::string EquippedCloth;
    std::vector<std::string> OwnedGuardians;
    std::string SelectedGuardian;
    std::string PlayerId; ///< A random UUID.
    std::string LastVillage;
    SavedSeason CurrentSeason;
    GameSettings Settings;
    DailyRecord Daily;
    WeeklyRecord Weekly;
    OnlineAccount Account;
    std::vector<std::string> Friends; ///< Friend codes.
    int TotalNightsSurvived = 0;
    int TotalPerfectSpins = 0;
    int TotalSeasons = 0;
    bool FirstRoundDone = false;
    std::vector<std::string> SeenTips;
    bool FestivalOpened = false;

    static PlayerProfile CreateNew(std::string_view firstVillage, std::vector<std::string> defaultBo,
                                   std::vector<std::string> defaultCosmetics, std::string_view cloth,
                                   std::string_view guardian);

    /// Completes a profile that was just read: gives it an identity if it has none, and the current version.
    void Repair();

    /// The short form of the player id, to quote to support.
    std::string SupportCode() const;

    // Cowries.

    void Earn(int cowries);
    bool TrySpend(int cowries);

    // What the player owns.

    bool IsVillageUnlocked(std::string_view village) const;
    bool IsBoUnlocked(std::string_view id) const;
    bool Owns(std::string_view cosmeticId) const;
    bool OwnsGuardian(std::string_view id) const;

    void UnlockVillage(std::string_view village);
    void UnlockBo(std::string_view id);
    void AddCosmetic(std::string_view cosmeticId);
    void AddGuardian(std::string_view id);

    /// Refuses a guardian that is not owned.
    bool SelectGuardian(std::string_view id);

    // Village seasons.

    /// Adds the village's record when it has none, which may move the others.
    VillageProgress& ProgressOf(std::string_view village);
    /// For those who only look: a copy, blank for a village with no record.
    VillageProgress ProgressOf(std::string_view village) const;

    NightMilestone RecordNight(std::string_view village, int night, bool survived, int nightsToComplete);

    /// The kept season's night when it is in this village, or else the highest night open there.
    int NextNightIn(std::string_view village, int nightsToComplete);
    int NextNightIn(std::string_view village, int nightsToComplete) const;

    void KeepSeason(SavedSeason season) { CurrentSeason = std::move(season); }
    void ForgetSeason() { CurrentSeason = {}; }

    // The day and the week.

    bool HasPlayedDaily(std::string_view dateKey) const { return Daily.Date == dateKey; }
    int WeeklyBest(std::string_view week) const { return Weekly.Week == week ? Weekly.BestScore : 0; }

    void RecordDaily(std::string_view dateKey, int score);

    /// Keeps the week's best, pays the offerings newly reached, and gives the cowries paid.
    int RecordWeekly(std::string_view week, int nightsHeld, int score, std::span<const WeeklyReward> rewards);

    // Friends and tips.

    /// Refuses an empty code, the player's own, one already followed, and any beyond `MaxFriends`.
    bool AddFriend(std::string_view friendCode);
    bool RemoveFriend(std::string_view friendCode);

    /// True only the first time for an id.
    bool TakeTip(std::string_view id);

    void Map(Engine::JsonMapper& json);
    bool operator==(const PlayerProfile&) const = default;
};

}
