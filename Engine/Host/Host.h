#pragma once

#include "Engine/Input/Input.h"

#include <chrono>
#include <filesystem>

namespace Engine {

class AudioMixer;
class DeviceBridge;
class Network;
class Scene;
class ScreenReader;

enum class Platform { Desktop, Android, Ios, Web };

struct DeviceInfo {
    Engine::Platform Platform = Engine::Platform::Desktop;
    std::string Model;
    std::string System; ///< The operating system's name and version.
    int MemoryMegabytes = 0;
};

struct AppInfo {
    std::string Name;
    std::string Version;
    std::filesystem::path DataFolder;  ///< For what must be kept.
    std::filesystem::path CacheFolder; ///< For what the system may delete.
};

enum class AppEvent { WentToBackground, CameToForeground, LostFocus, GainedFocus };

/// Everything that a game gets from the machine it runs on.
class Host {
public:
    Host() = default;
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;
    virtual ~Host() = default;

    virtual const AppInfo& App() const = 0;
    virtual const DeviceInfo& Device() const = 0;

    // Clocks and chance.

    /// Monotonic seconds since the app was opened.
    virtual double Seconds() const = 0;
    virtual std::chrono::system_clock::time_point UtcNow() const = 0;

    /// Seeds the scene's unseeded random source.
    virtual std::int32_t ChanceSeed() = 0;

    // Screen, finger and sound.

    /// In pixels.
    virtual Vec2 ScreenSize() const = 0;

    /// Null on a host that does not draw.
    virtual ScreenReader* ScreenReadBack() = 0;

    virtual const InputState& Input() const = 0;
    virtual AudioMixer& Audio() = 0;

    /// Seconds from a sample reaching the device to the player hearing it: at least the buffer in flight, and on a
    /// phone also what its audio system reports. 0 with no device.
    virtual double OutputLatency() const = 0;

    /// The audio clock as the player hears it: the time of the sample leaving the speaker now.
    double HeardAudioTime();
    virtual void SetTargetFrameRate(int framesPerSecond) = 0;

    // Services of the device.

    virtual DeviceBridge& Bridge() = 0;
    virtual Engine::Network& Network() = 0;

    /// Hands a web or mail address to the system.
    virtual void OpenAddress(const std::string& address) = 0;

    virtual std::string Clipboard() const = 0;
    virtual void SetClipboard(const std::string& text) = 0;

    /// One short pulse, where there is a vibrator.
    virtual void Vibrate() = 0;

    virtual bool KeepsScreenAwake() const = 0;
    virtual void SetKeepsScreenAwake(bool awake) = 0;

    /// Ends the app after this frame.
    virtual void Quit() = 0;
    virtual bool IsQuitting() const = 0;

    // The runtime's side.

    /// Waits for the next frame and takes in its input. Adds what happened to the app to `events`, and gives the
    /// seconds since the frame before.
    virtual double BeginFrame(std::vector<AppEvent>& events) = 0;

    virtual void Draw(Scene& scene) = 0;
};

}
