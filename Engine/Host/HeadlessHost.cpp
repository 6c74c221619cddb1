/*
 * Plays the machine for a game without a window, on a clock that moves only when BeginFrame adds a
 * frame to it. The same step gives the network its time, mixes the sound buffers that fell due and
 * hands over the events queued since the last frame. What the game puts out piles up in vectors
 * for the driver to read. A renderer is made when drawing or a screenshot first needs it, so a run
 * with neither needs no OpenGL.
 */
#include "Engine/Host/HeadlessHost.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Scene/Scene.h"

namespace Engine {

HeadlessHost::HeadlessHost(HeadlessSettings settings) : _settings(std::move(settings)) {
    _audio.OnPlayed.Subscribe(_listener, [this](const AudioClip& clip, float gain, double at, const void* source) {
        _sounds.push_back({&clip, gain, at, source});
    });
    _audio.OnTakenBack.Subscribe(_listener, [this](const void* source, double from) {
        // Sounds of this source that start before `from` stay on record: with `from` at 2.0, those
        // at 2.0 and 2.5 go and one at 1.9 stays.
        std::erase_if(_sounds, [&](const PlayedSound& sound) { return sound.Source == source && sound.At >= from; });
    });
    if (_settings.AudioBufferFrames < 0)
        throw std::invalid_argument("a sound card's buffers cannot be shorter than nothing");
    if (_settings.AudioBufferFrames > 0)
        _audio.AttachDevice(_settings.AudioBufferFrames, false); // the host's clock is the card's
    // Replaces the answer that the bridge's own constructor gave, so that results do not depend on
    // the time zone of the machine.
    _bridge.Answer(StandInBridge::TimeZoneClass, "getOffset", [](const DeviceArguments&) { return std::int32_t{0}; });
    TeachVibrator();
}

HeadlessHost::~HeadlessHost() = default;

std::chrono::system_clock::time_point HeadlessHost::UtcNow() const {
    return _settings.Date + std::chrono::round<std::chrono::microseconds>(std::chrono::duration<double>(_seconds));
}

double HeadlessHost::OutputLatency() const {
    return static_cast<double>(_settings.AudioBufferFrames) / AudioClip::SampleRate;
}

void HeadlessHost::SetFrameJitter(double seconds, std::int32_t seed) {
    // Written as a negation so that NaN is refused too. The upper bound keeps the shortest frame
    // above zero, and the clock moving forward.
    if (!(seconds >= 0 && seconds < _frameSeconds))
        throw std::invalid_argument("a frame's jitter must be at least 0 and less than the frame");
    _frameJitter = seconds;
    _frameChance.emplace(seed);
}

double HeadlessHost::BeginFrame(std::vector<AppEvent>& events) {
    double frame = _frameSeconds;
    if (_frameJitter > 0) {
        // Stretches a draw between 0 and 1 to between -1 and 1: 0.75 gives 0.5, a frame longer by
        // half the jitter.
        const double spread = 2 * static_cast<double>(_frameChance->Real()) - 1;
        frame += spread * _frameJitter;
    }
    _network->WaitUntilIdle(frame);
    _seconds += frame;
    // The clock must have moved already, because the sound card takes the buffers due by the new
    // time.
    FeedSoundCard();
    _input.BeginFrame();
    events.insert(events.end(), _events.begin(), _events.end());
    _events.clear();
    return frame;
}

void HeadlessHost::FeedSoundCard() {
    const auto frames = static_cast<std::size_t>(_settings.AudioBufferFrames);
    if (frames == 0)
        return;
    // Buffer k is asked for when the clock reaches its first sample, k x frames.
    while (static_cast<double>(_buffersMixed * _settings.AudioBufferFrames) / AudioClip::SampleRate <= _seconds) {
        const std::size_t start = _audioOutput.size();
        // Growing the vector may move its samples, so the span for Mix is made afterwards, from
        // the index.
        _audioOutput.resize(start + frames);
        _audio.Mix(std::span(_audioOutput).subspan(start, frames));
        ++_buffersMixed;
    }
}

Renderer& HeadlessHost::StartDrawing(const Assets& assets) {
    Renderer& renderer = NeedRenderer(assets);
    // Set only once the renderer exists: if making it throws, Draw and ScreenReadBack still find
    // `_draws` false and do not touch a null renderer.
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
    // The assets matter on the first call only; later calls get the same renderer, whichever
    // assets they pass.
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
        // Takes either form of the call: an effect from createOneShot, whose instance holds its
        // length, or the bare length. Both createOneShot(40, ...) passed on and vibrate(40) record
        // 40.
        const auto* effect = std::get_if<DeviceObject>(&arguments.at(0));
        _vibrations.push_back(effect ? *std::static_pointer_cast<std::int64_t>(effect->Instance)
                                     : std::get<std::int64_t>(arguments.at(0)));
        return DeviceValue();
    });
}

}
