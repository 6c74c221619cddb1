#pragma once

#include <chrono>

namespace Engine {
class Host;
}

namespace Kovalune::Core {

using UtcTime = std::chrono::sys_time<std::chrono::microseconds>;

/// A date and a time as the device's wall clock shows them.
using LocalTime = std::chrono::local_time<std::chrono::microseconds>;

/// The player's own calendar, for whatever changes with the day or the week.
namespace LocalClock {

LocalTime Now(Engine::Host& host);

/// With the offset in force at that very instant. When the time zone cannot be read, that is logged and UTC is used.
LocalTime FromUtc(Engine::Host& host, UtcTime utc);

}

}
