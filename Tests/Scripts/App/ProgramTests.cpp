#include "Engine/Base/Files.h"
#include "Engine/Base/Json.h"
#include "Engine/Base/Programs.h"
#include "Tests/Support/ChildProcess.h"
#include "Tests/Support/Game/QuickGame.h"

#include <csignal>
#include <thread>

namespace Kovalune::App {
namespace {

using testing::HasSubstr;
using Tests::ChildProcess;
using Words = std::vector<std::string>;

/// The real `kovalune`, with a data folder of its own.
class GameProgram : public testing::Test {
protected:
    ~GameProgram() override {
        if (_server)
            _server->Stop(SIGTERM); // so that it clears its socket away
    }

    /// From now on programs have a screen, of the size of the game's window.
    void StartDisplay(const std::string& size) {
        _server.emplace(Words{"Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-noreset", "-screen", "0", size + "x24"});
        for (std::string line = _server->ReadLine(); !line.empty(); line = _server->ReadLine()) {
            if (std::ranges::all_of(line, [](unsigned char sign) { return std::isdigit(sign); })) {
                _display = ":" + line;
                return;
            }
        }
        throw std::runtime_error("Xvfb did not start");
    }

    /// The command, kept away from the desktop and the speakers of whoever runs the tests.
    Words Confined(const std::string& program, const Words& arguments) const {
        Words command{"env", "DISPLAY=" + _display, "WAYLAND_DISPLAY=", "SDL_VIDEODRIVER=", "SDL_AUDIODRIVER=dummy"};
        // D-Bus and the window's drivers keep a few blocks to the end. Our own leaks show on the headless host.
        command.emplace_back("LSAN_OPTIONS=detect_leaks=0");
        command.push_back(program);
        command.insert(command.end(), arguments.begin(), arguments.end());
        return command;
    }

    Words Game(Words arguments = {}) const {
        arguments.insert(arguments.begin(), {"--data-dir", _folder / "data"});
        return Confined(Engine::Files::ProgramFolder() / "kovalune", arguments);
    }

    void ExpectOneLine(const Words& arguments, const std::string& line, int status) const {
        ChildProcess game(Game(arguments));
        EXPECT_THAT(game.ReadLine(), HasSubstr(line));
        EXPECT_EQ(game.ReadLine(), "");
        EXPECT_EQ(game.Wait(), status) << line;
    }

    void Xdotool(const Words& arguments) const { Engine::Programs::Run(Confined("xdotool", arguments)); }

    Run::Progress::PlayerProfile Saved() const {
        return Engine::FromJson<Run::Progress::PlayerProfile>(Engine::Files::Read(_folder / "data/profil.json"));
    }

private:
    Engine::TemporaryFolder _folder;
    std::optional<ChildProcess> _server;
    std::string _display;
};

TEST_F(GameProgram, SaysInOneLineWhyItDoesNotStart) {
    ExpectOneLine({}, "no display", 3);
    ExpectOneLine({"--version"}, "kovalune " KOVALUNE_VERSION, 0);
    ExpectOneLine({"--frobnicate"}, "'--frobnicate'", 2);
    ExpectOneLine({"--size", "540"}, "--size takes WxH", 2);
    ExpectOneLine({"--server"}, "--server needs a value", 2);
    ExpectOneLine({"--server", "file:///etc"}, "http or https", 2);
}

TEST_F(GameProgram, IsPlayedIntoANightByMouseAndKeepsItsFolderToItself) {
    // A twin on the headless host takes each step first, to tell where the buttons are.
    constexpr int Width = 216;
    constexpr int Height = 468;
    Lab::HeadlessGame twin({.Host{.ScreenSize = {Width, Height}}});
    twin.Open();

    // The window may still be busy with its splash or a fade, so the click is repeated until the save shows it.
    const auto clickUntil = [&](std::string_view button, const std::function<bool()>& isDone) {
        const Engine::Vec2 point = twin.Inspect().ReachButton(button).value();
        twin.Tap(point);
        for (int attempt = 0; attempt < 300 && !isDone(); ++attempt) {
            Xdotool({"mousemove", std::to_string(Engine::RoundToInt(point.x)),
                     std::to_string(Height - Engine::RoundToInt(point.y)), "click", "1"});
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
        return isDone();
    };

    const std::string size = fmt::format("{}x{}", Width, Height);
    StartDisplay(size);
    ChildProcess game(Game({"--size", size, "--server", ""}));
    for (std::string line; line.find("Accueil prêt") == std::string::npos;)
        ASSERT_NE(line = game.ReadLine(), "");
    ExpectOneLine({}, "already running", 1);

    ASSERT_TRUE(clickUntil("Veiller ce soir", [&] { return Saved().CurrentSeason.Exists(); }));
    twin.Press(Engine::Key::Back);
    Xdotool({"key", "Escape"});
    ASSERT_TRUE(clickUntil("Passer la ronde", [&] { return Saved().FirstRoundDone; }));
    Xdotool({"mousedown", "1", "mousemove", "60", "200", "sleep", "0.5", "mousemove", "150", "260", "mouseup", "1"});

    EXPECT_EQ(game.Stop(SIGTERM), 0);
    EXPECT_EQ(game.ReadLine(), "") << "nothing went wrong on the way";
    EXPECT_EQ(Saved().CurrentSeason.Night, 1);
}

}
}
