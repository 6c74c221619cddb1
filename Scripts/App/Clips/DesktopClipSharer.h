#pragma once

#include "Engine/Host/DeviceBridge.h"
#include "Engine/Scene/Component.h"

#include <filesystem>

namespace Kovalune::App::Clips {

/// Stands in for the phone's clip class. A desktop has no sharing sheet, so the video goes to the videos folder, the
/// message to the clipboard, and the folder is opened. Quitting waits for a video that is being made.
class DesktopClipSharer final : public Engine::Component {
public:
    /// Adds one to the scene and teaches it to the bridge, before the game starts. Does nothing on a machine that
    /// cannot encode or has no videos folder: the game then films nothing.
    static void Install(Engine::Scene& scene, Engine::StandInBridge& bridge, const std::filesystem::path& videosFolder);

    explicit DesktopClipSharer(std::filesystem::path videosFolder) : _videosFolder(std::move(videosFolder)) {}

    bool IsEncoding() const { return _sharing.IsRunning(); }

private:
    Engine::Task<> EncodeAndShare(std::string rawPath, std::string watermark, std::string message);

    std::filesystem::path _videosFolder;
    Engine::Routine _sharing;
};

}
