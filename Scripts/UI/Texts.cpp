/*
 * Builds the short French phrases with fmt; the weekly score and the season phrase both count
 * through the same function.
 */
#include "Scripts/UI/Texts.h"

#include "Scripts/Run/Progress/Calendars.h"

#include <fmt/core.h>

namespace Kovalune::UI::Texts {

std::string Count(int count, std::string_view singular, std::string_view plural) {
    // French keeps the singular for zero, so the plural starts at 2: 0 and 1 give "nuit", 2 gives
    // "nuits".
    return fmt::format("{} {}", count, count < 2 ? singular : plural);
}

std::string WeeklyScore(int score) {
    namespace WeeklyNights = Run::Progress::WeeklyNights;
    return fmt::format("{}, {}", Count(WeeklyNights::NightsIn(score), "nuit", "nuits"),
                       Count(score % WeeklyNights::NightScore, "cauri", "cauris"));
}

std::string BothNames(std::string_view local, std::string_view french) {
    return fmt::format("{} ({})", local, french);
}

std::string SeasonPoint(int night, int boCount) {
    if (boCount <= 0)
        return fmt::format("nuit {}", night);
    return fmt::format("nuit {}, {}", night, Count(boCount, "bo attaché", "bo attachés"));
}

}
