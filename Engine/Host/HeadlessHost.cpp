#include "Engine/Host/HeadlessHost.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Scene/Scene.h"

namespace Engine {

HeadlessHost::HeadlessHost(HeadlessSettings settings) : _settings(std::move(settings)) {
    _audio.OnPlayed.Subscribe(_listener, [this](const AudioClip& clip, float gain) {
        _sounds.push_back({&clip, gain, _seconds});
    });
    _bridge.Answer(StandInBridge::TimeZoneClass, "getOffset", [](const DeviceArguments&) { return std::int32_t{0}; });
    TeachVibrator();
}

HeadlessHost::~HeadlessHost() = default;

std::chrono::system_clock::time_point HeadlessHost::UtcNow() const {
    return _settings.Date + std::chrono::round<std::chrono::microseconds>(std::chrono::duration<double>(_seconds));
}

double HeadlessHost::BeginFrame(std::vector<AppEvent>& events) {
    _network->WaitUntilIdle(_frameSeconds);
    _seconds += _frameSeconds;
    _input.BeginFrame();
    events.insert(events.end(), _events.begin(), _events.end());
    _events.clear();
    return _frameSeconds;
}

Renderer& HeadlessHost::StartDrawing(const Assets& assets) {
    Renderer& renderer = NeedRenderer(assets);
    _draws = true;
    return renderer;
}

Image HeadlessHost::Screenshot(Scene& scene) {
    NeedRenderer(scene.Assets()).Draw(scene, ScreenPixels());
    return _renderer->Screenshot();
}

ScreenReader* HeadlessHost::ScreenReadBack() {
    return _draws ? &_renderer->Reader() : nullptr;
}

void HeadlessHost::Draw(Scene& scene) {
    if (!_draws || _drawingPaused)
        return;
    _renderer->Draw(scene, ScreenPixels());
    _renderer->WaitUntilDrawn(); // or a read-back would return on a different frame from run to run
}

Renderer& HeadlessHost::NeedRenderer(const Assets& assets) {
    if (!_renderer)
        _renderer = std::make_unique<Renderer>(GraphicsContext::CreateOffscreen(), assets.Folder() / "Shaders");
    return *_renderer;
}

PixelSize HeadlessHost::ScreenPixels() const {
    return {RoundToInt(_settings.ScreenSize.x), RoundToInt(_settings.ScreenSize.y)};
}

void HeadlessHost::TeachVibrator() {
    static constexpr const char* Vibrator = "android.os.Vibrator";
    static constexpr const char* Effect = "android.os.VibrationEffect";
    _bridge.Answer(StandInBridge::ActivityClass, "getSystemService", [](const DeviceArguments& arguments) {
        return std::get<std::string>(arguments.at(0)) == "vibrator" ? DeviceValue(DeviceObject{Vibrator})
                                                                    : DeviceValue();
    });
    _bridge.Answer(Effect, "createOneShot", [](const DeviceArguments& arguments) {
        return DeviceObject{Effect, std::make_shared<std::int64_t>(std::get<std::int64_t>(arguments.at(0)))};
    });
    _bridge.Answer(Vibrator, "vibrate", [this](const DeviceArguments& arguments) {
        const auto* effect = std::get_if<DeviceObject>(&arguments.at(0));
        _vibrations.push_back(effect ? *std::static_pointer_cast<std::int64_t>(effect->Instance)
                                     : std::get<std::int64_t>(arguments.at(0)));
        return DeviceValue();
    });
}

}
