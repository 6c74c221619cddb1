/*
 * Derives everything about the daily and weekly nights from a local date alone, with no stored
 * state. The date becomes a calendar day or an ISO week, which becomes both a text key for the
 * boards and a whole-number seed. Mix scatters the seed, and a remainder then picks the village or
 * the weekly rule. Changing a seed, the mixing or the size of a table therefore changes what
 * players get for the same date.
 */
#include "Scripts/Run/Progress/Calendars.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace Kovalune::Run::Progress {

using namespace std::chrono;

namespace {

/// Keeps the week's rule from following its village.
constexpr std::uint32_t RuleSalt = 0x9E3779B9;

struct CalendarDay {
    int Year;
    int Month;
    int Day;
};

struct IsoWeek {
    int Year;
    int Number;
};

CalendarDay DayOf(Core::LocalTime date) {
    const year_month_day day(floor<days>(date));
    return {int(day.year()), static_cast<int>(unsigned(day.month())), static_cast<int>(unsigned(day.day()))};
}

local_days MondayOf(Core::LocalTime date) {
    const local_days day = floor<days>(date);
    // The difference of two weekdays is 0 to 6 days, so a Sunday goes back six days and a Monday
    // stays where it is.
    return day - (weekday(day) - Monday);
}

/// A week belongs to the year of its Thursday.
IsoWeek WeekOf(Core::LocalTime date) {
    const local_days thursday = MondayOf(date) + (Thursday - Monday);
    const year isoYear = year_month_day(thursday).year();
    // Whole weeks since 1 January, plus one. Friday 1 January 2027 has its Thursday on 31 December
    // 2026, 364 days into that year: 364 / 7 + 1 gives week 53 of 2026.
    return {int(isoYear), static_cast<int>((thursday - local_days(isoYear / January / 1)) / weeks(1)) + 1};
}

/// Scatters neighbouring seeds, so that one day's village says nothing of the next day's.
std::uint32_t Mix(std::uint32_t hash) {
    // Each step can be undone, so two different seeds never mix to the same value; they can only
    // meet in the remainder taken afterwards. Unsigned arithmetic lets the product wrap.
    hash ^= hash >> 13;
    hash *= 0x5BD1E995;
    return hash ^ (hash >> 15);
}

int PickVillage(int seed, int villageCount) {
    // Checked before the cast, since a count of 0 would divide by zero and a negative one would
    // become a huge unsigned number.
    if (villageCount <= 0)
        throw std::out_of_range("villageCount");
    return static_cast<int>(Mix(seed) % static_cast<std::uint32_t>(villageCount));
}

}

namespace DailyNight {

std::string Key(Core::LocalTime date) {
    const CalendarDay day = DayOf(date);
    return fmt::format("{:04}-{:02}-{:02}", day.Year, day.Month, day.Day);
}

std::string BoardKey(Core::LocalTime date) {
    return "jour:" + Key(date);
}

int Seed(Core::LocalTime date) {
    const CalendarDay day = DayOf(date);
    // Puts the digits side by side: 7 March 2025 gives 20250307, so no two days share a seed.
    return day.Year * 10000 + day.Month * 100 + day.Day;
}

int VillageIndex(Core::LocalTime date, int villageCount) {
    return PickVillage(Seed(date), villageCount);
}

}

namespace WeeklyNights {

// Rule picks by position, so reordering or adding entries changes the rule of a given week. Traits
// that an entry does not name keep their defaults.
constexpr std::array<WeeklyRule, 7> Rules{{
    {"nuit-sans-lune",
     "Nuit sans lune",
     "Ton aura rétrécit d'un quart, mais les tours parfaits deviennent plus faciles.",
     {.Aura = 0.75f, .Rhythm = 0.04f}},
    {"harmattan",
     "Vent d'harmattan",
     "Le vent te porte : tu cours plus vite, mais ton dash est plus court.",
     {.Speed = 1.25f, .Dash = 0.8f}},
    {"pas-lourds",
     "Pas lourds",
     "Tu avances plus lentement, mais ton aura couvre bien plus large.",
     {.Speed = 0.8f, .Aura = 1.35f}},
    {"tambour-presse",
     "Tambour pressé",
     "Le tour parfait demande plus de justesse, mais ton dash file loin.",
     {.Dash = 1.3f, .Rhythm = -0.02f}},
    {"grande-veillee",
     "Grande veillée",
     "Une corde en plus chaque nuit, mais ton aura se resserre.",
     {.Aura = 0.8f, .ExtraCords = 1}},
    {"eclair", "Éclair de Hêviosso", "Un dash foudroyant, mais une aura réduite.", {.Aura = 0.85f, .Dash = 1.4f}},
    {"lune-pleine",
     "Pleine lune",
     "Tout le village voit clair : aura plus large et pas plus vifs, mais un dash bref.",
     {.Speed = 1.1f, .Aura = 1.15f, .Dash = 0.75f}},
}};

std::string Key(Core::LocalTime date) {
    const IsoWeek week = WeekOf(date);
    return fmt::format("{}-W{:02}", week.Year, week.Number);
}

std::string BoardKey(Core::LocalTime date) {
    return "semaine:" + Key(date);
}

int Seed(Core::LocalTime date) {
    const IsoWeek week = WeekOf(date);
    // Uses the ISO year, not the calendar one, so the seed stays the same through a week that
    // spans New Year.
    return week.Year * 100 + week.Number;
}

int VillageIndex(Core::LocalTime date, int villageCount) {
    return PickVillage(Seed(date), villageCount);
}

const WeeklyRule& Rule(Core::LocalTime date) {
    // Without the salt, the village and the rule would come from the same mixed number, and with
    // seven villages their indices would always be equal.
    return Rules[Mix(Seed(date) ^ RuleSalt) % Rules.size()];
}

Core::LocalTime NextReset(Core::LocalTime date) {
    // At midnight on a Monday this is already the following Monday, so the result is always later
    // than the date given.
    return MondayOf(date) + weeks(1);
}

int Score(int nightsHeld, int cowries) {
    // Cowries stop at 9999 so that they can never pass for a night: 3 nights and 12000 cowries
    // give 39999, from which NightsIn still reads 3.
    return std::clamp(nightsHeld, 0, Nights) * NightScore + std::clamp(cowries, 0, NightScore - 1);
}

int NightsIn(int score) {
    return std::max(score, 0) / NightScore;
}

}

}
