#include "Engine/Host/DeviceBridge.h"

#include <ctime>

namespace Engine {

StandInBridge::StandInBridge() {
    Answer(TimeZoneClass, "getDefault", [](const DeviceArguments&) { return DeviceObject{TimeZoneClass}; });
    Answer(TimeZoneClass, "getOffset", [](const DeviceArguments& arguments) {
        const std::time_t instant = std::get<std::int64_t>(arguments.at(0)) / 1000;
        std::tm local{};
        tzset();
        if (!localtime_r(&instant, &local))
            throw BridgeError("the date is outside the system's calendar");
        return static_cast<std::int32_t>(local.tm_gmtoff * 1000);
    });
}

void StandInBridge::Answer(const std::string& className, const std::string& method, Answerer answerer) {
    _answers[className + "." + method] = std::move(answerer);
}

DeviceValue StandInBridge::Invoke(const DeviceObject& target, const std::string& method,
                                  const DeviceArguments& arguments) {
    const std::string name = target.ClassName + "." + method;
    const auto answer = _answers.find(name);
    if (answer == _answers.end())
        throw BridgeError(name + " is not available on this device");
    return answer->second(arguments);
}

}
