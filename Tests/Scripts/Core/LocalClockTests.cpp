/*
 * Checks the conversion from UTC to local time against a scripted time zone: one that changes its
 * offset during the day, and one that fails to load.
 */
#include "Engine/Host/HeadlessHost.h"
#include "Scripts/Core/LocalClock.h"
#include "Tests/Support/LogWatch.h"

#include <gtest/gtest.h>

namespace Kovalune::Core {
namespace {

using namespace std::chrono;
using Engine::DeviceArguments;
using Engine::DeviceValue;
using Engine::StandInBridge;

constexpr auto Day = 2026y / March / 29;

TEST(LocalClock, UsesTheOffsetInForceAtEachInstant) {
    Engine::HeadlessHost host;
    host.Bridge().Answer(StandInBridge::TimeZoneClass, "getOffset", [](const DeviceArguments& arguments) {
        const sys_time<milliseconds> instant{milliseconds(std::get<std::int64_t>(arguments.at(0)))};
        // Offsets are in milliseconds: one hour before 01:00 UTC, two from then on.
        return DeviceValue(instant < sys_days(Day) + 1h ? 3'600'000 : 7'200'000);
    });
    host.SetUtcNow(sys_days(Day) + 23h);

    // The host's time is 23:00, after the change, yet 00:59 must get the earlier offset and read
    // 01:59.
    EXPECT_EQ(LocalClock::FromUtc(host, sys_days(Day) + 59min), local_days(Day) + 1h + 59min);
    EXPECT_EQ(LocalClock::Now(host), local_days(Day) + 25h);
}

TEST(LocalClock, AZoneThatCannotBeReadIsLoggedAndCountsAsUtc) {
    Engine::HeadlessHost host;
    host.Bridge().Answer(StandInBridge::TimeZoneClass, "getDefault",
                         [](const DeviceArguments&) -> DeviceValue { throw Engine::BridgeError("no zone"); });
    // The watch has to exist before the conversion that logs.
    const Tests::LogWatch log("no zone");

    EXPECT_EQ(LocalClock::FromUtc(host, sys_days(Day) + 12h), local_days(Day) + 12h);
    EXPECT_EQ(log.Count(), 1u);
}

}
}
