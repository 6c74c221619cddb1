/*
 * Accepts a key in two passes: its shape, sign by sign, then its date against the calendar, so
 * that numbers are read only where digits are known to be.
 */
#include "Server/BoardKey.h"

#include <algorithm>
#include <charconv>
#include <chrono>

namespace Kovalune::Server {

namespace {

using namespace std::chrono;

/// In a shape, '#' stands for any digit.
bool HasShape(std::string_view key, std::string_view shape) {
    return std::ranges::equal(
        key, shape, [](char sign, char wanted) { return wanted == '#' ? sign >= '0' && sign <= '9' : sign == wanted; });
}

unsigned NumberAt(std::string_view text, std::size_t start) {
    unsigned number = 0;
    std::from_chars(text.data() + start, text.data() + text.size(), number);
    return number;
}

/// A week belongs to the year of its Thursday.
bool HasWeek(year weekYear, unsigned week) {
    // Week 1 holds the year's first Thursday. For 2021-W53, 7 January 2021 plus 52 weeks is 6
    // January 2022, so the key is refused; W00 falls in the year before.
    const sys_days thursday = sys_days(weekYear / January / Thursday[1]) + weeks(static_cast<int>(week) - 1);
    return year_month_day(thursday).year() == weekYear;
}

}

bool IsBoardKey(std::string_view key) {
    const bool isDay = HasShape(key, "jour:####-##-##");
    if (!isDay && !HasShape(key, "semaine:####-W##"))
        return false;

    const std::string_view date = key.substr(key.find(':') + 1);
    const year keyYear(static_cast<int>(NumberAt(date, 0)));
    return isDay ? (keyYear / month(NumberAt(date, 5)) / day(NumberAt(date, 8))).ok()
                 : HasWeek(keyYear, NumberAt(date, 6));
}

}
