/*
 * Drives the runtime by whole frames: a length of time becomes a frame count, and a condition is
 * tested between frames.
 */
#include "Tests/Support/Stage.h"

namespace Tests {

namespace {

Engine::HeadlessSettings Completed(Engine::HeadlessSettings settings, const Engine::TemporaryFolder& folder) {
    // `App` is filled in as a whole, and only when it names no data folder.
    if (settings.App.DataFolder.empty())
        settings.App = {"Kovalune", KOVALUNE_VERSION, folder.Path(), folder / "cache"};
    return settings;
}

}

Engine::Assets& GameAssets() {
    static Engine::Assets assets(Engine::Assets::FolderBesideProgram("kovalune"));
    return assets;
}

// `_folder` is declared before `_host`, so it exists when the settings name it and outlives the
// host.
Stage::Stage(Engine::HeadlessSettings settings, Engine::Assets& assets)
    : _host(Completed(std::move(settings), _folder)), _runtime(_host, assets) {}

void Stage::Frames(int count) {
    for (int i = 0; i < count; ++i)
        _runtime.Frame();
}

void Stage::Seconds(double seconds) {
    Frames(Engine::RoundToInt(seconds / _host.FrameSeconds()));
}

bool Stage::Until(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the first frame, so one that already holds costs none.
    for (const double end = _host.Seconds() + seconds; !condition(); Frames())
        if (_host.Seconds() >= end)
            return false;
    return true;
}

}
