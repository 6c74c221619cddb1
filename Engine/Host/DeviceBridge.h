#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace Engine {

/// A class on the device's side, or an instance of one, which is released with its last copy.
struct DeviceObject {
    std::string ClassName;
    std::shared_ptr<void> Instance = nullptr; ///< Null for the class itself, whose methods are its static ones.
};

/// The first alternative is null, or no result.
using DeviceValue = std::variant<std::monostate, bool, std::int32_t, std::int64_t, std::string, DeviceObject>;
using DeviceArguments = std::vector<DeviceValue>;

/// A failure on the device's side, or a call that this host cannot answer.
class BridgeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The one way to the phone's Android classes. Every call may throw `BridgeError`.
class DeviceBridge {
public:
    virtual ~DeviceBridge() = default;

    /// The activity that hosts the game.
    virtual DeviceObject Activity() = 0;

    /// Whether the device has that class at all. Never throws.
    virtual bool HasClass(const std::string& className) const = 0;

    virtual DeviceValue Invoke(const DeviceObject& target, const std::string& method,
                               const DeviceArguments& arguments) = 0;

    /// Calls a method whose result must be a `T`: `Call<DeviceObject>({"java.util.TimeZone"}, "getDefault")`.
    template <typename T>
    T Call(const DeviceObject& target, const std::string& method, const DeviceArguments& arguments = {}) {
        DeviceValue result = Invoke(target, method, arguments);
        if (!std::holds_alternative<T>(result))
            throw BridgeError(target.ClassName + "." + method + " gave no result of the expected type");
        return std::get<T>(std::move(result));
    }
};

/// A bridge for hosts that are not a phone: it answers the calls that it was taught, and refuses the others.
/// From the start it knows the default time zone, which is the system's.
class StandInBridge final : public DeviceBridge {
public:
    using Answerer = std::function<DeviceValue(const DeviceArguments&)>;

    static constexpr const char* ActivityClass = "android.app.Activity";
    static constexpr const char* TimeZoneClass = "java.util.TimeZone";

    StandInBridge();

    /// Teaches a method, static or not, in place of any earlier answer.
    void Answer(const std::string& className, const std::string& method, Answerer answerer);

    DeviceObject Activity() override { return {ActivityClass}; }
    bool HasClass(const std::string& className) const override { return _answers.contains(className); }
    DeviceValue Invoke(const DeviceObject& target, const std::string& method,
                       const DeviceArguments& arguments) override;

private:
    std::map<std::string, std::map<std::string, Answerer>> _answers; // by class, then by method
};

}
