#pragma once

#include "Scripts/Core/LocalClock.h"
#include "Scripts/Guardian/GuardianTraits.h"
#include "Scripts/Run/Progress/ProfileRecords.h"

#include <array>

// What a local date decides. Every device must work out the same, since the boards are shared.
namespace Kovalune::Run::Progress {

/// "Nuit du jour": one ranked night a day.
namespace DailyNight {

/// The night of the village that is played.
inline constexpr int NightNumber = 5;

/// "2025-03-07".
std::string Key(Core::LocalTime date);
std::string BoardKey(Core::LocalTime date);
int Seed(Core::LocalTime date);

/// Throws `std::out_of_range` when there is no village.
int VillageIndex(Core::LocalTime date, int villageCount);

}

/// What changes the guardian for a whole week.
struct WeeklyRule {
    std::string_view Id;
    std::string_view Title;
    std::string_view Description;
    Guardian::GuardianTraits Traits;
};

/// "Les sept nuits": one ranked run for each ISO 8601 week.
namespace WeeklyNights {

inline constexpr int Nights = 7;

/// What one night held is worth: more than any amount of cowries.
inline constexpr int NightScore = 10000;

inline constexpr std::array<WeeklyReward, 3> Rewards{{{3, 100}, {5, 250}, {7, 600}}};
extern const std::array<WeeklyRule, 7> Rules;

/// "2025-W10".
std::string Key(Core::LocalTime date);
std::string BoardKey(Core::LocalTime date);
int Seed(Core::LocalTime date);

/// Throws `std::out_of_range` when there is no village.
int VillageIndex(Core::LocalTime date, int villageCount);
const WeeklyRule& Rule(Core::LocalTime date);

/// The midnight that begins the next week.
Core::LocalTime NextReset(Core::LocalTime date);

int Score(int nightsHeld, int cowries);
int NightsIn(int score);

}

}
