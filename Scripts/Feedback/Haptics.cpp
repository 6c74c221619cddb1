/*
 * Vibrates an Android phone through its Java vibrator service, which the first pulse looks up,
 * with the host's own vibration as a fallback.
 */
#include "Scripts/Feedback/Haptics.h"

#include "Engine/Host/Host.h"
#include "Engine/Scene/Scene.h"

namespace Kovalune::Feedback {

using Engine::DeviceObject;

namespace {

constexpr std::int32_t DefaultAmplitude = -1;

}

Haptics& Haptics::Of(Engine::Scene& scene) {
    return scene.System<Haptics>();
}

Haptics::Haptics(Engine::Scene& scene) : _host(scene.Host()) {}

void Haptics::Pulse(int milliseconds) {
    if (milliseconds < 1 || !_enabled)
        return;
    // Marked as resolved before the search, so that a failed one is not tried again on each pulse.
    if (!std::exchange(_resolved, true))
        FindVibrator();
    if (!_vibrator) {
        _host.Vibrate();
        return;
    }

    Engine::DeviceBridge& bridge = _host.Bridge();
    // Widened to 64 bits because Android's createOneShot and vibrate take the length as a Java
    // long.
    const std::int64_t length = milliseconds;
    try {
        const auto effect =
            bridge.Call<DeviceObject>({"android.os.VibrationEffect"}, "createOneShot", {length, DefaultAmplitude});
        bridge.Invoke(*_vibrator, "vibrate", {effect});
    } catch (const Engine::BridgeError&) {
        bridge.Invoke(*_vibrator, "vibrate", {length}); // older phones have no effects
    }
}

void Haptics::FindVibrator() {
    try {
        Engine::DeviceBridge& bridge = _host.Bridge();
        const Engine::DeviceValue service =
            bridge.Invoke(bridge.Activity(), "getSystemService", {std::string("vibrator")});
        // An answer of any other kind leaves the vibrator empty, and Pulse then turns to the host.
        if (const auto* vibrator = std::get_if<DeviceObject>(&service))
            _vibrator = *vibrator;
    } catch (const Engine::BridgeError& error) {
        Engine::Log::Warning("[Haptics] Vibreur indisponible : {}", error.what());
    }
}

}
