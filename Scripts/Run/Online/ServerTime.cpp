/*
 * Reads the date, the time, an optional fraction and an optional zone in turn, and gives nothing
 * when a piece fails or text is left over.
 */
#include "Scripts/Run/Online/ServerTime.h"

#include <cstring>
#include <ctime>

namespace Kovalune::Run::Online {

using namespace std::chrono;

std::optional<Core::UtcTime> ParseServerTime(const std::string& text) {
    std::tm fields{};
    const char* rest = strptime(text.c_str(), "%Y-%m-%d", &fields);
    if (!rest || (*rest != 'T' && *rest != ' '))
        return std::nullopt;
    rest = strptime(rest + 1, "%H:%M:%S", &fields);
    if (rest && *rest == '.')
        rest += 1 + std::strspn(rest + 1, "0123456789");
    if (rest && *rest != '\0')
        rest = strptime(rest, "%z", &fields);

    // The parser takes day 31 in any month, so ok() is what refuses a 30 February.
    const year_month_day date = year(1900 + fields.tm_year) / (fields.tm_mon + 1) / fields.tm_mday;
    if (!rest || *rest != '\0' || !date.ok())
        return std::nullopt;
    // The offset is in seconds east of UTC: with +01:00 it is 3600, and 21:04:05 becomes 20:04:05.
    // With no zone it stays 0.
    return sys_days(date) + hours(fields.tm_hour) + minutes(fields.tm_min) + seconds(fields.tm_sec - fields.tm_gmtoff);
}

}
