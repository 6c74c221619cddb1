#pragma once

#include "Scripts/Core/LocalClock.h"

#include <optional>
#include <string>

namespace Kovalune::Run::Online {

/// Reads an ISO 8601 date and time, such as "2025-03-07T21:04:05.250+01:00", to the second. With no zone it is UTC.
std::optional<Core::UtcTime> ParseServerTime(const std::string& text);

}
