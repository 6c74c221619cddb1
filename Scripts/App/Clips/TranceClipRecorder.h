#pragma once

#include "Engine/Base/Maths.h"
#include "Engine/Base/Task.h"
#include "Scripts/App/Clips/FrameRing.h"

namespace Engine {
class Host;
class Scene;
}

namespace Kovalune::Enemies {
class WaveDirector;
}

namespace Kovalune::Guardian {
class GuardianController;
}

namespace Kovalune::App::Clips {

class RawClipWriter;

/// Films the night, always keeping its last seconds, and writes them to a raw clip after the run's best trance: the
/// one that drove off the most spirits.
class TranceClipRecorder final : public Engine::Owner {
public:
    static constexpr const char* ClipClass = "com.kovalune.clips.TranceClip";
    static constexpr const char* ShareMethod = "encodeAndShare";
    static constexpr const char* Watermark = "KOVALUNE · Personne n'est dedans";

    /// Whether the host can read its screen back, and encode a video.
    static bool IsSupported(Engine::Host& host);

    /// The size of a clip of that screen.
    static Engine::PixelSize ClipSize(Engine::Vec2 screenSize);

    explicit TranceClipRecorder(Engine::Scene& scene);
    ~TranceClipRecorder();

    /// Whether a whole clip of this run can be shared.
    bool HasClip() const { return _hasClip; }

    /// Forgets the best trance and its clip.
    void NewRun();

    void BeginNight(Guardian::GuardianController& guardian, Enemies::WaveDirector& waves);

    /// A clip that was due or under way is whole when this returns.
    void EndNight();

    /// Hands the clip, if there is one, to the device, which makes a video of it and offers it with the message.
    void Share(const std::string& message);

private:
    FrameRing& FittedRing();
    Engine::Task<> Record();
    void Capture();
    void SetInTrance(bool inTrance);
    void StartSnapshot();
    void WriteSome(int count);
    void AbandonClip(const std::exception& failure);
    void DeleteClip();
    float Now() const;

    Engine::Scene& _scene;
    std::filesystem::path _rawPath;
    std::optional<FrameRing> _ring; // kept from night to night

    std::optional<Engine::Owner> _night; // owns the subscriptions and the read-backs of the night being filmed
    Engine::Routine _recording;
    int _readbacks = 0;     // in flight
    float _nextCapture = 0; // game time

    bool _inTrance = false;
    int _tranceDispels = 0;
    int _bestDispels = 0;
    std::optional<float> _snapshotAt; // game time

    std::unique_ptr<RawClipWriter> _writer; // the ring is frozen while there is one
    int _toWrite = 0;
    bool _hasClip = false;
};

}
