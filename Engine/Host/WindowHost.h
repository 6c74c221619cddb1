#pragma once

#include "Engine/Audio/AudioMixer.h"
#include "Engine/Host/AudioDevice.h"
#include "Engine/Host/DeviceBridge.h"
#include "Engine/Host/Host.h"
#include "Engine/Host/Window.h"
#include "Engine/Net/CurlNetwork.h"

union SDL_Event;

namespace Engine {

class Assets;
class Renderer;

struct WindowSettings {
    AppInfo App; ///< Its name is the window's title.
    std::optional<PixelSize> Size;
    const Sprite* Icon = nullptr;

    /// Where the host's clock starts. Make the settings first, so that loading counts as part of the opening.
    std::chrono::steady_clock::time_point OpenedAt = std::chrono::steady_clock::now();
};

/// The desktop, standing in for a phone: the mouse is the finger, Escape the back key, and minimising is going to
/// the background. Closing the window, SIGINT and SIGTERM quit. One per process.
class WindowHost final : public Host {
public:
    /// Throws `DisplayError`.
    WindowHost(WindowSettings settings, const Assets& assets);
    ~WindowHost() override;

    const AppInfo& App() const override { return _app; }
    const DeviceInfo& Device() const override { return _device; }
    double Seconds() const override;
    std::chrono::system_clock::time_point UtcNow() const override { return std::chrono::system_clock::now(); }
    std::int32_t ChanceSeed() override;
    Vec2 ScreenSize() const override { return {_screen.Size.Width, _screen.Size.Height}; }
    ScreenReader* ScreenReadBack() override;
    const InputState& Input() const override { return _input.State(); }
    AudioMixer& Audio() override { return _audio; }
    double OutputLatency() const override { return _speakers.LatencySeconds(); }
    void SetTargetFrameRate(int framesPerSecond) override { _targetFrameRate = std::max(1, framesPerSecond); }
    StandInBridge& Bridge() override { return _bridge; }
    Engine::Network& Network() override { return _network; }
    void OpenAddress(const std::string& address) override;
    std::string Clipboard() const override;
    void SetClipboard(const std::string& text) override;
    void Vibrate() override {}
    bool KeepsScreenAwake() const override;
    void SetKeepsScreenAwake(bool awake) override;
    void Quit() override { _quitting = true; }
    bool IsQuitting() const override { return _quitting; }
    double BeginFrame(std::vector<AppEvent>& events) override;
    void Draw(Scene& scene) override;

private:
    void WaitForFrame();
    void Take(const SDL_Event& event, std::vector<AppEvent>& events);
    void TakeWindowEvent(int change, std::vector<AppEvent>& events);

    std::chrono::steady_clock::time_point _openedAt;
    AppInfo _app;
    DeviceInfo _device;
    Window _window;
    Letterbox _screen;
    std::unique_ptr<Renderer> _renderer;
    InputQueue _input;
    AudioMixer _audio{[this] { return Seconds(); }};
    AudioDevice _speakers{_audio};
    StandInBridge _bridge;
    CurlNetwork _network;
    int _targetFrameRate = 60;
    double _frameDueAt = 0;
    std::optional<double> _frameBegunAt;
    bool _minimised = false;
    bool _quitting = false;
};

}
