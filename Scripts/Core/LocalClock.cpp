/*
 * Shifts UTC to the device's wall-clock time by the offset that Java's default time zone reports
 * through the bridge.
 */
#include "Scripts/Core/LocalClock.h"

#include "Engine/Base/Log.h"
#include "Engine/Host/DeviceBridge.h"
#include "Engine/Host/Host.h"

namespace Kovalune::Core::LocalClock {

using std::chrono::milliseconds;

namespace {

/// The zone is asked each time, since the player may change it while the game runs.
milliseconds OffsetAt(Engine::DeviceBridge& bridge, UtcTime utc) {
    try {
        const auto zone = bridge.Call<Engine::DeviceObject>({"java.util.TimeZone"}, "getDefault");
        // Java's getOffset expects milliseconds since the epoch, and counts daylight saving at
        // that instant.
        const std::int64_t instant = duration_cast<milliseconds>(utc.time_since_epoch()).count();
        return milliseconds(bridge.Call<std::int32_t>(zone, "getOffset", {instant}));
    } catch (const Engine::BridgeError& error) {
        Engine::Log::Warning("[LocalClock] Fuseau horaire indisponible : {}", error.what());
        return {};
    }
}

}

LocalTime Now(Engine::Host& host) {
    return FromUtc(host, floor<UtcTime::duration>(host.UtcNow()));
}

LocalTime FromUtc(Engine::Host& host, UtcTime utc) {
    // Only the offset is in whole milliseconds, so microseconds survive: 12:00:00.250400 at one
    // hour ahead gives 13:00:00.250400.
    return LocalTime(utc.time_since_epoch() + OffsetAt(host.Bridge(), utc));
}

}
