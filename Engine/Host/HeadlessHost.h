#pragma once

#include "Engine/Audio/AudioMixer.h"
#include "Engine/Base/Random.h"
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

    /// The length of the stand-in sound card's buffers, in frames; 0 for no sound card. The card asks for each buffer
    /// as soon as the host's clock reaches its start, and the player hears it one buffer later.
    int AudioBufferFrames = 0;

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
        double At;          ///< When it starts, on the audio clock.
        const void* Source; ///< Who played it: an `AudioSource`, or null.
    };

    explicit HeadlessHost(HeadlessSettings settings = {});
    ~HeadlessHost() override;

    // What the driver does.

    /// Presses, moves and keys, seen by the next frame.
    InputQueue& Controls() { return _input; }
    void Send(AppEvent event) { _events.push_back(event); }

    /// The mean length of a frame.
    double FrameSeconds() const { return _frameSeconds; }
    void SetFrameSeconds(double seconds) { _frameSeconds = seconds; }

    /// From now on each frame lasts its mean length plus or minus up to `seconds`, drawn evenly from `seed`: the same
    /// seed gives the same frames. Throws std::invalid_argument unless 0 <= seconds < the mean.
    void SetFrameJitter(double seconds, std::int32_t seed);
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

    /// Every sound handed to the mixer, less those taken back before they started.
    std::vector<PlayedSound>& Sounds() { return _sounds; }

    /// Every sample that the sound card took from the mixer, from the first: sample i is the device's time
    /// i / `AudioClip::SampleRate`, which is the audio clock's until the first pause.
    const std::vector<float>& AudioOutput() const { return _audioOutput; }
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
    double OutputLatency() const override;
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
    void FeedSoundCard();
    Renderer& NeedRenderer(const Assets& assets);
    PixelSize ScreenPixels() const;

    HeadlessSettings _settings;
    double _seconds = 0;
    double _frameSeconds = 1.0 / 60;
    double _frameJitter = 0;
    std::optional<Random> _frameChance;
    InputQueue _input;
    std::vector<AppEvent> _events;
    AudioMixer _audio{[this] { return _seconds; }};
    Owner _listener;
    StandInBridge _bridge;
    std::shared_ptr<Engine::Network> _network = std::make_shared<CurlNetwork>();
    std::vector<PlayedSound> _sounds;
    std::vector<float> _audioOutput;
    std::int64_t _buffersMixed = 0;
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
