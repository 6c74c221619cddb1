#pragma once

#include "Engine/Base/TemporaryFolder.h"
#include "Engine/Host/HeadlessHost.h"
#include "Engine/Host/Runtime.h"
#include "Engine/UI/Inspector.h"
#include "Scripts/App/GameScene.h"

namespace Kovalune::Lab {

/// The game's files, and its data with no server named. Read on first use.
Engine::Assets& ShippedAssets();
const App::GameData& ShippedData();

/// The whole game on the headless host, with a finger to play it. The lab's commands and the tests stand on it.
/// Every gesture plays the frames that it takes.
class HeadlessGame {
public:
    using Profile = Run::Progress::PlayerProfile;

    struct Options {
        Engine::HeadlessSettings Host; ///< With no data folder named, the game gets a temporary one.
        const App::GameData* Data = &ShippedData();
        std::shared_ptr<Run::Progress::IProfileStore> Store; ///< Null for the real file.
        std::optional<Profile> Saved;                        ///< What the store holds before the first start.
    };

    /// Nothing runs before the first frame, so the host can still be taught and told to draw.
    explicit HeadlessGame(Options options);
    HeadlessGame() : HeadlessGame(Options()) {}

    /// A new player who has been through the practice night.
    static Profile Initiate(const App::GameData& data = ShippedData());

    /// A player who has brought peace to that many villages, and kept the cowries.
    static Profile Veteran(int villagesAtPeace, const App::GameData& data = ShippedData());

    const App::GameData& Data() const { return *_options.Data; }
    Engine::HeadlessHost& Host() { return _host; }
    Engine::Scene& Scene() { return _running->Runtime.Scene(); }
    const Run::NightRig& Rig() const { return _running->Game.Rig; }
    Engine::Camera& Camera() const { return _running->Game.Camera; }
    App::GameFlow& Flow() const { return _running->Game.Flow; }
    Engine::UI::Inspector Inspect();

    /// Where shared clips go. The game films only when the host draws from the first frame on.
    std::filesystem::path VideosFolder() const;

    void Frames(int count = 1);

    /// Plays the frames of that much real time.
    void Seconds(double seconds);

    /// Plays frames until the condition holds; false when it still does not after that much real time.
    [[nodiscard]] bool Until(const std::function<bool()>& condition, double seconds = 60);

    /// Plays the first frames and the splash.
    void Open();

    /// Lets the game save and send its last requests. No frame may follow.
    void Quit() { _running->Runtime.Quit(); }

    /// Ends the game, by quitting or as a crash would, and builds it anew on the same host and folders.
    void Restart(bool quits = true);

    void Tap(Engine::Vec2 screenPoint);

    /// These scroll to their target, and throw, saying what the screen shows, when no finger can get at it.
    void Tap(std::string_view buttonText, int skip = 0);
    void Tap(Engine::UI::Element& element);

    void Press(Engine::Key key);

private:
    struct Running {
        Running(Engine::HeadlessHost& host, const Options& options);

        Engine::Runtime Runtime;
        App::GameScene Game;
    };

    void TapOrComplain(std::optional<Engine::Vec2> screenPoint, std::string_view target);

    Engine::TemporaryFolder _folder;
    Options _options;
    Engine::HeadlessHost _host;
    std::optional<Running> _running;
};

}
