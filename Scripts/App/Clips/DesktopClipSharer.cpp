/*
 * Answers the clip recorder's share call on a desktop. Install registers a handler with the
 * bridge, and the handler starts a routine on a scene component. The routine opens the raw clip,
 * encodes it on another thread while frames go on, then fills the clipboard and opens the folder.
 * A failure on the way ends it with a warning.
 */
#include "Scripts/App/Clips/DesktopClipSharer.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Host/Host.h"
#include "Engine/Net/Address.h"
#include "Engine/Scene/Scene.h"
#include "Scripts/App/Clips/RawClip.h"
#include "Scripts/App/Clips/TranceClipRecorder.h"
#include "Scripts/App/Clips/VideoEncoder.h"
#include "Scripts/Core/LocalClock.h"

#include <fmt/chrono.h>

#include <future>

namespace Kovalune::App::Clips {

namespace fs = std::filesystem;

namespace {

constexpr const char* WatermarkFont = "Fonts/Inter-Bold.otf";

std::string VideoName(Core::LocalTime now) {
    // The time is already local, and gmtime splits it without applying a zone a second time.
    const std::time_t seconds = now.time_since_epoch() / std::chrono::seconds(1);
    return fmt::format("Kovalune-transe-{:%Y%m%d-%H%M%S}.mp4", fmt::gmtime(seconds));
}

std::string AddressOf(const fs::path& folder) {
    std::string address = "file://";
    for (const fs::path& name : fs::absolute(folder).relative_path())
        address += "/" + Engine::Address::Escape(name.string());
    return address;
}

}

void DesktopClipSharer::Install(Engine::Scene& scene, Engine::StandInBridge& bridge, const fs::path& videosFolder) {
    if (videosFolder.empty() || !VideoEncoder::IsAvailable())
        return;
    const Engine::Handle<DesktopClipSharer> sharer = scene.Create("Partage").Add<DesktopClipSharer>(videosFolder);
    bridge.Answer(TranceClipRecorder::ClipClass, TranceClipRecorder::ShareMethod,
                  [sharer](const Engine::DeviceArguments& arguments) {
                      // The indices follow the order in TranceClipRecorder::Share: 1 is the raw
                      // path, 2 the watermark, 3 the message. Arguments 0 and 4 are not read here.
                      const auto text = [&](int index) { return std::get<std::string>(arguments.at(index)); };
                      if (sharer && !sharer->IsEncoding()) // an impatient second tap makes no second video
                          sharer->_sharing = sharer->EncodeAndShare(text(1), text(2), text(3));
                      return Engine::DeviceValue();
                  });
}

Engine::Task<> DesktopClipSharer::EncodeAndShare(std::string rawPath, std::string watermark, std::string message) {
    try {
        RawClipReader clip(rawPath); // opened now, before a new run can take it away
        const VideoEncoder::Watermark mark{watermark, Scene().Assets().Folder() / WatermarkFont};
        const fs::path video = _videosFolder / VideoName(Core::LocalClock::Now(Host()));

        // Declared last: should this routine be cancelled, the future waits for its thread before the rest goes.
        std::future<void> encoding = std::async(std::launch::async, [&] { VideoEncoder::Encode(clip, mark, video); });
        // A wait of zero only asks whether the thread is done, so the game is never held up here.
        while (encoding.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            co_await NextFrame();
        // Rethrows here whatever the encoding threw on its thread, so that the catch below reports
        // it.
        encoding.get();
    } catch (const std::exception& failure) {
        Engine::Log::Warning("[Clip] Partage impossible : {}", failure.what());
        co_return;
    }
    Engine::Log::Info("[Clip] Vidéo enregistrée dans {}", _videosFolder.string());
    Host().SetClipboard(message);
    Host().OpenAddress(AddressOf(_videosFolder));
}

}
