/*
 * Films the screen into a ring of frames during a night and saves the ring to a raw file after the
 * best trance. Game events count the spirits driven off and set the time of a snapshot. A routine
 * then does one thing per update: write a few frames, capture, or start the snapshot. Capture and
 * writing never overlap, because the writer finds frames by their age in the ring. Ending the
 * night finishes at once whatever is still due.
 */
#include "Scripts/App/Clips/TranceClipRecorder.h"

#include "Engine/Graphics/ScreenReader.h"
#include "Engine/Host/DeviceBridge.h"
#include "Engine/Host/Host.h"
#include "Engine/Scene/Scene.h"
#include "Scripts/App/Clips/RawClip.h"
#include "Scripts/Enemies/WaveDirector.h"
#include "Scripts/Guardian/GuardianController.h"

namespace Kovalune::App::Clips {

using Guardian::SpinState;

namespace {

constexpr int Fps = 12;
constexpr int Seconds = 5;
constexpr int Width = 320;
constexpr int MaxHeight = 1024;
constexpr int BlockSide = 16;       // phones encode whole blocks only
constexpr float AfterTrance = 1.2f; // seconds
constexpr int FramesWrittenPerUpdate = 3;
constexpr int MaxReadbacks = 3;

}

bool TranceClipRecorder::IsSupported(Engine::Host& host) {
    return host.ScreenReadBack() && host.Bridge().HasClass(ClipClass);
}

Engine::PixelSize TranceClipRecorder::ClipSize(Engine::Vec2 screenSize) {
    // The height follows the screen's shape, rounded to whole blocks: 1080 by 2400 gives 44.4, so
    // 44 blocks and a clip of 320 by 704.
    const int blocks = Engine::RoundToInt(screenSize.y * Width / screenSize.x / BlockSide);
    return {Width, BlockSide * std::clamp(blocks, 1, MaxHeight / BlockSide)};
}

TranceClipRecorder::TranceClipRecorder(Engine::Scene& scene)
    : _scene(scene), _rawPath(scene.Host().App().CacheFolder / "transe.raw") {}

TranceClipRecorder::~TranceClipRecorder() {
    EndNight();
}

void TranceClipRecorder::NewRun() {
    _bestDispels = 0;
    // A snapshot still due belongs to the old run and must not bring its clip back.
    _snapshotAt.reset();
    DeleteClip();
}

void TranceClipRecorder::BeginNight(Guardian::GuardianController& guardian, Enemies::WaveDirector& waves) {
    // Comes before the ring is cleared, because a clip under way still reads its frames from
    // there.
    EndNight();
    FittedRing().Clear();

    _night.emplace();
    guardian.OnStateChanged.Subscribe(*_night, [this](SpinState state) { SetInTrance(state == SpinState::Trance); });
    waves.OnEnemyDispelled.Subscribe(*_night, [this](Enemies::EnemyBase&) { _tranceDispels += _inTrance ? 1 : 0; });
    _readbacks = 0;
    _nextCapture = Now();
    _recording = Record();
}

void TranceClipRecorder::EndNight() {
    if (!_night)
        return;
    // Dropping the owner and the routine first means that no event or new picture changes the ring
    // while the rest is written.
    _night.reset();
    _recording.Stop();

    SetInTrance(false); // a trance that lasts to the end counts
    if (_snapshotAt)
        StartSnapshot();
    // The whole count is enough to finish in one call. Without a writer it does nothing.
    WriteSome(_toWrite);
}

void TranceClipRecorder::Share(const std::string& message) {
    if (!_hasClip)
        return;
    Engine::DeviceBridge& bridge = _scene.Host().Bridge();
    try {
        bridge.Invoke({ClipClass}, ShareMethod,
                      {bridge.Activity(), _rawPath.string(), Watermark, message, "Partager ma transe"});
    } catch (const Engine::BridgeError& failure) {
        Engine::Log::Warning("[Clip] Partage impossible : {}", failure.what());
    }
}

FrameRing& TranceClipRecorder::FittedRing() {
    const Engine::PixelSize size = ClipSize(_scene.Host().ScreenSize());
    // A new ring is made only when the clip's size has changed. It holds 60 frames, 12 a second
    // for 5 seconds.
    if (!_ring || _ring->Size() != size)
        _ring.emplace(size, Fps * Seconds);
    return *_ring;
}

Engine::Task<> TranceClipRecorder::Record() {
    while (true) {
        co_await _scene.Routines().NextFrame();
        // Nothing more is asked for once a snapshot is due: a slow device would never be without a read-back.
        if (_writer)
            WriteSome(FramesWrittenPerUpdate);
        else if (!_snapshotAt || Now() < *_snapshotAt)
            Capture();
        else if (_readbacks == 0)
            StartSnapshot();
    }
}

void TranceClipRecorder::Capture() {
    constexpr float Interval = 1.0f / Fps;
    const float now = Now();
    if (_readbacks >= MaxReadbacks || now < _nextCapture)
        return;
    // Adding to the planned time, not to now, keeps the average rate steady. The plan may lag by
    // one interval at most, so a pause of a second is not followed by twelve captures in a row.
    _nextCapture = std::max(_nextCapture + Interval, now - Interval);

    ++_readbacks;
    // The frame is stamped with the time of the request, not of its arrival, which may be some
    // updates later.
    _scene.Host().ScreenReadBack()->Request(_ring->Size(), *_night, [this, now](std::span<const Engine::Pixel> pixels) {
        --_readbacks;
        if (!pixels.empty())
            _ring->Add(now, pixels);
    });
}

void TranceClipRecorder::SetInTrance(bool inTrance) {
    // Repeated states stop here, so a trance is counted once, and EndNight's call does nothing
    // outside a trance.
    if (std::exchange(_inTrance, inTrance) == inTrance)
        return;
    if (inTrance) {
        _tranceDispels = 0;
    } else if (_tranceDispels > _bestDispels) {
        // Only a strictly better trance counts: a tie keeps the earlier clip, and a trance without
        // a dispel makes none. A better one that ends during the wait moves the snapshot later.
        _bestDispels = _tranceDispels;
        _snapshotAt = Now() + AfterTrance;
    }
}

void TranceClipRecorder::StartSnapshot() {
    _snapshotAt.reset();
    const int frames = _ring->RecentFrames(Seconds);
    if (frames == 0)
        return;
    // The old clip goes first, along with any writer still open on the same path.
    DeleteClip();
    try {
        _writer = std::make_unique<RawClipWriter>(_rawPath, ClipHeader{_ring->Size(), Fps, frames});
        _toWrite = frames;
    } catch (const std::filesystem::filesystem_error& failure) {
        AbandonClip(failure);
    }
}

void TranceClipRecorder::WriteSome(int count) {
    if (!_writer)
        return;
    // Stamps count from the oldest frame of the clip, whose age is `_toWrite - 1`.
    const float start = _ring->FromNewest(_toWrite - 1).Time;
    try {
        for (int i = 0; i < count && !_writer->IsComplete(); ++i) {
            // Goes from oldest to newest: of 60 frames, the first has age 59 and the last age 0.
            // This holds only while nothing is added to the ring.
            const FrameRing::Frame frame = _ring->FromNewest(_toWrite - 1 - _writer->Written());
            _writer->Write(Engine::RoundToInt((frame.Time - start) * 1000), frame.Picture);
        }
        _hasClip = _writer->IsComplete();
        if (_hasClip)
            _writer.reset();
    } catch (const std::filesystem::filesystem_error& failure) {
        AbandonClip(failure);
    }
}

void TranceClipRecorder::AbandonClip(const std::exception& failure) {
    Engine::Log::Warning("[Clip] Écriture impossible : {}", failure.what());
    DeleteClip();
}

void TranceClipRecorder::DeleteClip() {
    // The writer goes first, so that its file is closed before it is removed.
    _writer.reset();
    _hasClip = false;
    std::error_code ignored;
    std::filesystem::remove(_rawPath, ignored);
}

float TranceClipRecorder::Now() const {
    return _scene.Time().Now();
}

}
