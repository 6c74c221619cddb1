/*
 * Starts the desktop game: reads the options, locks the data folder, loads the assets and runs the
 * scene in a window. Main hands Play to CommandLine::Run, and Play returns the exit status.
 * Mistakes in the options are thrown as UsageError, before any window opens.
 */
#include "Engine/Assets/Assets.h"
#include "Engine/Base/CommandLine.h"
#include "Engine/Base/Files.h"
#include "Engine/Base/FolderLock.h"
#include "Engine/Host/Runtime.h"
#include "Engine/Host/WindowHost.h"
#include "Engine/Net/Address.h"
#include "Scripts/App/Clips/DesktopClipSharer.h"
#include "Scripts/App/GameScene.h"

#include <cstdlib>

namespace Kovalune::App {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view Help = R"(Usage: kovalune [--data-dir DIR] [--server URL] [--size WxH]

Keep the village's lamps lit until the rooster crows.
Hold the mouse button to steer, let go in a quick swipe to dash; Escape goes back.

  --data-dir DIR  keep the saved game in DIR, and the cache in DIR/cache
                  (default: $XDG_DATA_HOME/kovalune and $XDG_CACHE_HOME/kovalune)
  --server URL    use this game server; an empty address plays offline
  --size WxH      the window's size in pixels
  --help, --version
)";

/// Lets ./play tell a machine with no display from any other failure.
constexpr int NoDisplayStatus = 3;

// A relative path in the variable is ignored, as the XDG rules ask, and the folder under HOME is
// used instead.
fs::path UserFolder(const char* variable, const char* underHome) {
    if (const char* folder = std::getenv(variable); folder && fs::path(folder).is_absolute())
        return fs::path(folder) / "kovalune";
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / underHome / "kovalune";
    throw Engine::UsageError("there is no home folder: give --data-dir");
}

Engine::AppInfo DescribeApp(const std::optional<std::string>& dataFolder) {
    if (!dataFolder)
        return {"Kovalune", KOVALUNE_VERSION, UserFolder("XDG_DATA_HOME", ".local/share"),
                UserFolder("XDG_CACHE_HOME", ".cache")};
    if (dataFolder->empty())
        throw Engine::UsageError("--data-dir needs a folder");
    // The option replaces both user folders, and the environment is not read at all. Started from
    // /tmp, "--data-dir save" gives /tmp/save and /tmp/save/cache.
    return {"Kovalune", KOVALUNE_VERSION, fs::absolute(*dataFolder), fs::absolute(*dataFolder) / "cache"};
}

std::optional<std::string> TakeServer(Engine::CommandLine& arguments) {
    std::optional<std::string> server = arguments.TakeOption("--server");
    // An empty address passes, since it stands for playing offline. Text that does not parse
    // becomes a default Address, so one test covers it along with the other schemes.
    if (server && !server->empty() && !Engine::Address::Parse(*server).value_or(Engine::Address()).IsWeb())
        throw Engine::UsageError(fmt::format("--server takes an http or https address, not '{}'", *server));
    return server;
}

int Play(Engine::CommandLine& arguments) {
    Engine::WindowSettings window{.App = DescribeApp(arguments.TakeOption("--data-dir"))};
    const std::optional<std::string> server = TakeServer(arguments);
    if (const auto size = arguments.TakeSize("--size"))
        window.Size = {size->first, size->second};
    // Every option is taken before this call, so a new one belongs above it.
    arguments.Finish();

    // Held until Play returns, so two running games cannot write to the same saved game. It is
    // taken before anything is loaded.
    const auto lock = Engine::FolderLock::TryTake(window.App.DataFolder);
    if (!lock)
        throw std::runtime_error(fmt::format("the game is already running with {}", window.App.DataFolder.string()));

    Engine::Assets assets(Engine::Assets::FolderBesideProgram("kovalune"));
    GameData data = GameData::Load(assets);
    // Without the option the address from Online.json stays. An empty option still counts as a
    // value and replaces it.
    data.Online.FunctionsUrl = server.value_or(data.Online.FunctionsUrl);
    window.Icon = data.Scene.Icon;

    try {
        // The host and runtime are declared after the assets and data they use, so they are
        // destroyed first.
        Engine::WindowHost host(window, assets);
        Engine::Runtime runtime(host, assets);
        GameScene::Assemble(runtime.Scene(), data);
        Clips::DesktopClipSharer::Install(runtime.Scene(), host.Bridge(), Engine::Files::VideosFolder());
        runtime.Run();
        return EXIT_SUCCESS;
    } catch (const Engine::DisplayError& failure) {
        // Only a display failure gets its own status here. Any other exception leaves Play for its
        // caller.
        fmt::print(stderr, "kovalune: {}\n", failure.what());
        return NoDisplayStatus;
    }
}

}

}

int main(int argc, char** argv) {
    return Engine::CommandLine::Run({"kovalune", KOVALUNE_VERSION, Kovalune::App::Help}, argc, argv,
                                    Kovalune::App::Play);
}
