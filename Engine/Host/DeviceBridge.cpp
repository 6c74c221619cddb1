/*
 * Answers calls from a table of functions, keyed by class name and then by method name, instead of
 * reaching real Android classes. The constructor fills in the time zone's methods, and Answer adds
 * or replaces entries that Invoke looks up.
 */
#include "Engine/Host/DeviceBridge.h"

#include <ctime>

namespace Engine {

StandInBridge::StandInBridge() {
    Answer(TimeZoneClass, "getDefault", [](const DeviceArguments&) { return DeviceObject{TimeZoneClass}; });
    Answer(TimeZoneClass, "getOffset", [](const DeviceArguments& arguments) {
        // Milliseconds come in and go out, while the C library works in seconds: 1,500,000 becomes
        // second 1500, and an offset of 3600 s is returned as 3,600,000.
        const std::time_t instant = std::get<std::int64_t>(arguments.at(0)) / 1000;
        std::tm local{};
        tzset();
        if (!localtime_r(&instant, &local))
            throw BridgeError("the date is outside the system's calendar");
        return static_cast<std::int32_t>(local.tm_gmtoff * 1000);
    });
}

void StandInBridge::Answer(const std::string& className, const std::string& method, Answerer answerer) {
    _answers[className][method] = std::move(answerer);
}

DeviceValue StandInBridge::Invoke(const DeviceObject& target, const std::string& method,
                                  const DeviceArguments& arguments) {
    const auto methods = _answers.find(target.ClassName);
    if (methods == _answers.end() || !methods->second.contains(method))
        throw BridgeError(target.ClassName + "." + method + " is not available on this device");
    return methods->second.at(method)(arguments);
}

}
