/*
 * Assembles the real game on a headless host and drives it frame by frame. The host, its folders
 * and the options last as long as the object, while the runtime and scene sit in an optional that
 * a restart replaces. Saved progress is written to the store before the game is first built.
 * Gestures go to the host's controls and then play frames, and waits are measured on the host's
 * clock. Targets are looked up on the screen as it stands, and one that cannot be touched throws
 * with the texts on show.
 */
#include "Tools/Lab/HeadlessGame.h"

#include "Engine/Assets/Assets.h"
#include "Engine/UI/Panel.h"
#include "Scripts/App/Clips/DesktopClipSharer.h"
#include "Scripts/Run/Progress/JsonProfileStore.h"

namespace Kovalune::Lab {

namespace {

std::filesystem::path VideosFolderOf(const Engine::Host& host) {
    return host.App().DataFolder / "videos";
}

Engine::HeadlessSettings WithFolders(Engine::HeadlessSettings settings, const Engine::TemporaryFolder& folder) {
    // An empty data folder replaces all the App settings, not just the folder, so a caller who
    // wants its own must name the data folder too.
    if (settings.App.DataFolder.empty())
        settings.App = {"Kovalune", KOVALUNE_VERSION, folder.Path(), folder / "cache"};
    return settings;
}

}

Engine::Assets& ShippedAssets() {
    static Engine::Assets assets(Engine::Assets::FolderBesideProgram("kovalune"));
    return assets;
}

const App::GameData& ShippedData() {
    static const App::GameData data = [] {
        App::GameData loaded = App::GameData::Load(ShippedAssets());
        // Works on a copy loaded for the lab, so that no game started with this data has a server
        // to call.
        loaded.Online.FunctionsUrl.clear();
        return loaded;
    }();
    return data;
}

HeadlessGame::Running::Running(Engine::HeadlessHost& host, const Options& options)
    : Runtime(host, ShippedAssets()), Game(App::GameScene::Assemble(Runtime.Scene(), *options.Data)) {
    Game.Flow.UseStore(options.Store);
    App::Clips::DesktopClipSharer::Install(Runtime.Scene(), host.Bridge(), VideosFolderOf(host));
}

// Members are built in the order of their declaration: the folder must exist before the host
// settings that name it, and it is removed only after the game and host are gone.
HeadlessGame::HeadlessGame(Options options) : _options(std::move(options)), _host(WithFolders(_options.Host, _folder)) {
    // Done once, here and not in Restart, so a restarted game finds what it saved itself.
    if (_options.Saved && _options.Store)
        _options.Store->Save(*_options.Saved);
    else if (_options.Saved)
        Run::Progress::JsonProfileStore::Default(_host).Save(*_options.Saved);
    _running.emplace(_host, _options);
}

HeadlessGame::Profile HeadlessGame::Initiate(const App::GameData& data) {
    Profile profile = App::GameFlow::NewProfile(data);
    profile.FirstRoundDone = true;
    return profile;
}

HeadlessGame::Profile HeadlessGame::Veteran(int villagesAtPeace, const App::GameData& data) {
    constexpr int CowriesPerNight = 90;
    Profile profile = Initiate(data);
    for (const Village::VillageDefinition& village : data.Villages.Villages()) {
        profile.UnlockVillage(village.FrenchName);
        profile.LastVillage = village.FrenchName;
        // The village after the last one at peace is unlocked and made the current one, but has no
        // nights recorded: 0 gives just the first village, and 2 gives two finished and the third
        // open. A number beyond the catalogue finishes them all.
        if (villagesAtPeace-- == 0)
            break;
        for (int night = 1; night <= village.NightsToComplete; ++night) {
            profile.RecordNight(village.FrenchName, night, true, village.NightsToComplete);
            profile.Earn(CowriesPerNight);
        }
    }
    return profile;
}

Engine::UI::Inspector HeadlessGame::Inspect() {
    return Engine::UI::Inspector(Scene().System<Engine::UI::Panel>());
}

std::filesystem::path HeadlessGame::VideosFolder() const {
    return VideosFolderOf(_host);
}

void HeadlessGame::Frames(int count) {
    for (int i = 0; i < count; ++i)
        _running->Runtime.Frame();
}

void HeadlessGame::Seconds(double seconds) {
    // Rounds to whole frames at the present frame length: one second at 60 frames a second plays
    // 60, and less than half a frame plays none.
    Frames(Engine::RoundToInt(seconds / _host.FrameSeconds()));
}

bool HeadlessGame::Until(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the first frame and again before the time is checked, so one
    // that comes true on the last frame still counts.
    for (const double end = _host.Seconds() + seconds; !condition(); Frames())
        if (_host.Seconds() >= end)
            return false;
    return true;
}

void HeadlessGame::Open() {
    Frames();
    if (!Until([this] { return !Flow().IsSplashShown(); }))
        throw std::runtime_error("the splash never ended");
}

void HeadlessGame::Restart(bool quits) {
    if (quits)
        Quit();
    // The host outlives the game, and a finger still held down would otherwise carry over into the
    // new one.
    _host.Controls().Release();
    // Destroys the old game before building the new one, so two never share the host. References
    // got earlier from Scene, Rig, Camera or Flow are dead after this.
    _running.emplace(_host, _options);
}

void HeadlessGame::Tap(Engine::Vec2 screenPoint) {
    _host.Controls().Press(screenPoint);
    // The press needs a frame of its own, so that the game sees the finger down before it lifts.
    Frames();
    _host.Controls().Release(screenPoint);
    Frames(2); // the second one shows what the touch brought up
}

void HeadlessGame::Tap(std::string_view buttonText, int skip) {
    TapOrComplain(Inspect().ReachButton(buttonText, skip), buttonText);
}

void HeadlessGame::Tap(Engine::UI::Element& element) {
    TapOrComplain(Inspect().Reach(element), element.Name());
}

void HeadlessGame::Press(Engine::Key key) {
    _host.Controls().PressKey(key);
    Frames(2);
}

void HeadlessGame::TapOrComplain(std::optional<Engine::Vec2> screenPoint, std::string_view target) {
    if (!screenPoint)
        throw std::runtime_error(
            fmt::format("cannot touch \"{}\"; the screen shows: {}", target, fmt::join(Inspect().Texts(), " | ")));
    Tap(*screenPoint);
}

}
