#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class JsonMapper;
}

// The small records of a profile. Their field names are the keys of the saved game: never rename one.
namespace Kovalune::Run::Progress {

struct VillageProgress {
    std::string Village;
    int BestNight = 0;      ///< The highest night survived; 0 for none.
    bool Completed = false; ///< The last night has been survived: the village is at peace.

    /// The highest night that the player may choose.
    int ReachedNight(int nightsToComplete) const;
    bool IsNightOpen(int night, int nightsToComplete) const;

    void Map(Engine::JsonMapper& json);
    bool operator==(const VillageProgress&) const = default;
};

/// A village season, as it is kept between nights and between runs of the game.
struct SavedSeason {
    std::string Village; ///< Empty when no season is kept.
    int StartNight = 0;
    int Night = 0; ///< The night to be played next.
    int BaseSeed = 0;
    std::vector<std::string> Bo; ///< Talisman ids, in the order picked.
    bool ReviveUsed = false;
    bool AwaitingBo = false;
    int CowriesEarned = 0;
    int PerfectSpins = 0;
    int NightsSurvived = 0;

    bool Exists() const { return !Village.empty(); }
    bool IsIn(std::string_view village) const { return Exists() && Village == village; }

    void Map(Engine::JsonMapper& json);
    bool operator==(const SavedSeason&) const = default;
};

struct GameSettings {
    float MusicVolume = 0.8f;
    float SfxVolume = 0.9f;
    bool Vibration = true;
    bool BeatRing = true;
    bool ShareStats = true; ///< Crash and night reports may be sent.
    bool RecordClips = true;

    void Map(Engine::JsonMapper& json);
    bool operator==(const GameSettings&) const = default;
};

struct OnlineAccount {
    std::string RecoveryCode; ///< The account's only credential. Never log it.
    bool Registered = false;
    std::string FriendCode;
    int NameTitle = 0; ///< Index into `VeilleurName::Titles`.
    int NamePlace = 0; ///< Index into `VeilleurName::Places`.
    int CloudRevision = 0;
    std::string CloudSavedAt; ///< As the server wrote it.

    bool HasCode() const { return !RecoveryCode.empty(); }

    void Map(Engine::JsonMapper& json);
    bool operator==(const OnlineAccount&) const = default;
};

/// The last daily night played.
struct DailyRecord {
    std::string Date;
    int Score = 0;
    int BestEver = 0;

    void Map(Engine::JsonMapper& json);
    bool operator==(const DailyRecord&) const = default;
};

/// The best of the last week played.
struct WeeklyRecord {
    std::string Week;
    int BestNights = 0;
    int BestScore = 0;
    int RewardedNights = 0; ///< The offerings up to this many nights have been paid.

    void Map(Engine::JsonMapper& json);
    bool operator==(const WeeklyRecord&) const = default;
};

/// An offering, paid the first time in a week that one run holds this many nights.
struct WeeklyReward {
    int Nights = 0;
    int Cowries = 0;
};

}
