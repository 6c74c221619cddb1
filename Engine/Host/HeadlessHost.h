#pragma once

#include "Engine/Audio/AudioMixer.h"
#include "Engine/Graphics/Image.h"
#include "Engine/Host/DeviceBridge.h"
#include "Engine/Host/Host.h"
#include "Engine/Net/CurlNetwork.h"

namespace Engine {

class Assets;
class Renderer;

struct HeadlessSettings {
    AppInfo App;
    DeviceInfo Device{Platform::Desktop, "Headless", "None", 1024};
    Vec2 ScreenSize{540, 1170};
    std::int32_t ChanceSeed = 1;

    /// The date when the host starts. Its time zone is UTC until the bridge is taught another.
    std::chrono::system_clock::time_point Date =
        std::chrono::sys_days(std::chrono::year(2026) / 3 / 11) + std::chrono::hours(20);
};

/// A host with no window, on a clock driven by hand: every frame lasts the same, takes no waiting, and repeats
/// exactly. It keeps what the game sent out, for tests and tools to look at.
class HeadlessHost final : public Host {
public:
    struct PlayedSound {
        const AudioClip* Clip; ///< Valid for as long as its player keeps it.
        float Gain;
        double At; ///< On the host's clock.
    };

    explicit HeadlessHost(HeadlessSettings settings = {});
    ~HeadlessHost() override;

    // What the driver does.

    /// Presses, moves and keys, seen by the next frame.
    InputQueue& Controls() { return _input; }
    void Send(AppEvent event) { _events.push_back(event); }

    double FrameSeconds() const { return _frameSeconds; }
    void SetFrameSeconds(double seconds) { _frameSeconds = seconds; }
    void SetUtcNow(std::chrono::system_clock::time_point now) { _settings.Date += now - UtcNow(); }
    void SetScreenSize(Vec2 size) { _settings.ScreenSize = size; }

    /// Replaces the real network. With that one, a frame waits up to its own length in real time while a request is
    /// under way, so that a server has as long to answer as it would have in a window.
    void SetNetwork(std::shared_ptr<Engine::Network> network) { _network = std::move(network); }

    /// From now on every frame is drawn, off screen. Throws when the system has no OpenGL ES 3.0.
    Renderer& StartDrawing(const Assets& assets);
    /// Skips the drawing of frames, or takes it up again. Read-backs wait meanwhile.
    void SetDrawingPaused(bool paused) { _drawingPaused = paused; }

    /// Draws the scene as it stands, whether or not frames are being drawn.
    Image Screenshot(Scene& scene);

    // What the game did.

    std::vector<PlayedSound>& Sounds() { return _sounds; }
    const std::vector<std::string>& OpenedAddresses() const { return _addresses; }

    /// Lengths in milliseconds; 0 for the default pulse.
    std::vector<std::int64_t>& Vibrations() { return _vibrations; }

    // The host itself.

    const AppInfo& App() const override { return _settings.App; }
    const DeviceInfo& Device() const override { return _settings.Device; }
    double Seconds() const override { return _seconds; }
    std::chrono::system_clock::time_point UtcNow() const override;
    std::int32_t ChanceSeed() override { return _settings.ChanceSeed; }
    Vec2 ScreenSize() const override { return _settings.ScreenSize; }
    ScreenReader* ScreenReadBack() override;
    const InputState& Input() const override { return _input.State(); }
    AudioMixer& Audio() override { return _audio; }
    void SetTargetFrameRate(int) override {}

    /// It has a phone's vibrator from the start.
    StandInBridge& Bridge() override { return _bridge; }

    Engine::Network& Network() override { return *_network; }
    void OpenAddress(const std::string& address) override { _addresses.push_back(address); }
    std::string Clipboard() const override { return _clipboard; }
    void SetClipboard(const std::string& text) override { _clipboard = text; }
    void Vibrate() override { _vibrations.push_back(0); }
    bool KeepsScreenAwake() const override { return _keepsAwake; }
    void SetKeepsScreenAwake(bool awake) override { _keepsAwake = awake; }
    void Quit() override { _quitting = true; }
    bool IsQuitting() const override { return _quitting; }
    double BeginFrame(std::vector<AppEvent>& events) override;
    void Draw(Scene& scene) override;

private:
    void TeachVibrator();
    Renderer& NeedRenderer(const Assets& assets);
    PixelSize ScreenPixels() const;

    HeadlessSettings _settings;
    double _seconds = 0;
    double _frameSeconds = 1.0 / 60;
    InputQueue _input;
    std::vector<AppEvent> _events;
    AudioMixer _audio{[this] { return _seconds; }};
    Owner _listener;
    StandInBridge _bridge;
    std::shared_ptr<Engine::Network> _network = std::make_shared<CurlNetwork>();
    std::vector<PlayedSound> _sounds;
    std::vector<std::int64_t> _vibrations;
    std::vector<std::string> _addresses;
    std::string _clipboard;
    std::unique_ptr<Renderer> _renderer;
    bool _draws = false;
    bool _drawingPaused = false;
    bool _keepsAwake = false;
    bool _quitting = false;
};

}
