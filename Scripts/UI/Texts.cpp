#include "Scripts/UI/Texts.h"

#include <fmt/core.h>

#include <algorithm>

namespace Kovalune::UI::Texts {

std::string Count(int count, std::string_view singular, std::string_view plural) {
    return fmt::format("{} {}", count, count < 2 ? singular : plural);
}

std::string WeeklyScore(int score) {
    constexpr int PointsPerNight = 10000;
    return fmt::format("{}, {}", Count(std::max(score, 0) / PointsPerNight, "nuit", "nuits"),
                       Count(score % PointsPerNight, "cauri", "cauris"));
}

std::string SeasonPoint(int night, int boCount) {
    if (boCount <= 0)
        return fmt::format("nuit {}", night);
    return fmt::format("nuit {}, {}", night, Count(boCount, "bo attaché", "bo attachés"));
}

}
