/*
 * Plays a headless game with random moves drawn from one seeded generator, until the game's own
 * clock has run the asked minutes. The command keeps calling MakeAMove, which draws a move by
 * weight, makes it and runs Check; an exception from either is passed on with the time, the move
 * and the last button. The save folder, the server and its rivals outlive a launch, while Close
 * and Launch replace the game itself. Finish comes last: it walks home, quits and compares the
 * save before anything is reported.
 */
#include "Engine/Base/Json.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/TextField.h"
#include "Engine/UI/Toggle.h"
#include "Scripts/Run/Progress/JsonProfileStore.h"
#include "Tools/Lab/Commands/Commands.h"
#include "Tools/Lab/Commands/LogAlarm.h"
#include "Tools/Lab/Commands/Report.h"
#include "Tools/Lab/Commands/StandInServer.h"
#include "Tools/Lab/Gestures.h"
#include "Tools/Lab/Pilots/Pilot.h"

#include <climits>

namespace Kovalune::Lab {

using App::GameState;
using Engine::AppEvent;
using Engine::Key;
using Engine::Vec2;
using Engine::UI::Button;

namespace {

constexpr int MostMinutes = 100'000;
constexpr int RivalCount = 6;
// At 0.3 s a step, GoHome gives up after at least 18 s of game time.
constexpr int StepsToHome = 60;
constexpr int MovesBetweenSaveChecks = 20;

constexpr std::array Screens{Vec2(540, 960), Vec2(540, 1200), Vec2(1080, 2340), Vec2(768, 1024)};
constexpr std::array FrameLengths{1.0 / 60, 1.0 / 30, 1.0 / 30, 1.0 / 20};
constexpr std::array Scribbles{"a",        "7K2M-9QXD", "  ",       "ɔɛɖé",          "🥁",
                               "\"\\{}%s", "\n\t",      "\xff\xc3", "e\u0301\u202e", "0000000000000000",
                               "OOOOOO"};

/// How the buttons that lead toward home begin, the most direct first.
constexpr std::array Exits{"Accueil", "Rentrer", "Quitter", "Terminer", "Arrêter", "Retour", "Plus tard", "Annuler"};

/// By turns: nobody yet, a beginner, someone on the road, and someone whom the festival awaits, with a full purse.
std::optional<HeadlessGame::Profile> FirstProfile(int seed, Engine::Random& random) {
    const int villages = static_cast<int>(ShippedData().Villages.Villages().size());
    // The mask also sorts negative seeds into 0 to 3: -3 & 3 is 1, where -3 % 4 would be -3.
    switch (seed & 3) {
    case 0: return std::nullopt;
    case 1: return HeadlessGame::Initiate();
    case 2: return HeadlessGame::Veteran(random.Next(1, villages));
    default:
        HeadlessGame::Profile profile = HeadlessGame::Veteran(villages);
        // Ten below INT_MAX, so that the next gains try the upper end of the purse; Check refuses
        // a purse that turns negative.
        profile.Cowries = random.Next(2) == 0 ? INT_MAX - 10 : profile.Cowries;
        return profile;
    }
}

/// Does anything to the game, in any order, and checks after each move what must always hold.
class Monkey {
public:
    // The app's folders must be in _host before Launch builds a game from it, and the rivals come
    // after because they need that game's clock.
    explicit Monkey(int seed) : _random(seed) {
        _host.App = {"Kovalune", KOVALUNE_VERSION, _folder.Path(), _folder / "cache"};
        Launch(FirstProfile(seed, _random));
        _rivals = _server->AddRivals(RivalCount, Core::LocalClock::Now(_game->Host()));
    }

    // Game time over all launches: 40 s in the first and 5 s so far in the second give 45.
    double Seconds() { return _earlierSeconds + _game->Host().Seconds(); }

    void MakeAMove() {
        const Move& move = DrawMove();
        try {
            (this->*move.Make)();
            Check();
        } catch (const std::exception& failure) {
            // Check counts a move only after its first tests, so a move that throws by itself is
            // reported with the number of moves before it: 0 for the very first.
            throw std::runtime_error(fmt::format("at {:.1f} s, move {} ({}; last button \"{}\"): {}", Seconds(), _moves,
                                                 move.Name, _lastButton, failure.what()));
        }
    }

    void Finish() {
        GoHome();
        Close(true);
        _alarm.Check();
    }

    void Report(Engine::JsonMapper& json) {
        Put(json, "gameMinutes", Rounded(Seconds() / 60, 1));
        Put(json, "moves", _moves);
        Put(json, "launches", _launches);
        Put(json, "nightsHeld", Profile().TotalNightsSurvived);
        Put(json, "cowries", Profile().Cowries);
        Put(json, "buttonsTapped", std::vector(_buttons.begin(), _buttons.end()));
    }

private:
    struct Move {
        const char* Name;
        void (Monkey::*Make)();
        int Weight;
        int WeightAtNight;
    };

    // Lays the weights end to end and finds the move on which the draw falls. Outside a night they
    // add up to 918: a draw of 430 leaves 10 after "button" (420) and -40 after "control" (50), so
    // "control" is made.
    const Move& DrawMove() {
        // Static, because the caller keeps a reference to the entry that was drawn.
        static constexpr Move Moves[] = {
            {"button", &Monkey::TapButton, 420, 25}, {"control", &Monkey::TapControl, 50, 0},
            {"tap", &Monkey::TapAnywhere, 80, 150},  {"drag", &Monkey::DragAnywhere, 50, 300},
            {"flick", &Monkey::Flick, 40, 300},      {"stray finger", &Monkey::StrayFinger, 30, 50},
            {"key", &Monkey::PressKey, 25, 10},      {"back", &Monkey::PressBack, 30, 25},
            {"typing", &Monkey::Scribble, 25, 5},    {"code", &Monkey::EnterCode, 80, 0},
            {"wait", &Monkey::Wait, 30, 30},         {"good play", &Monkey::PlayWell, 0, 25},
            {"doze", &Monkey::Doze, 0, 12},          {"background", &Monkey::LeaveAndReturn, 10, 10},
            {"slow frame", &Monkey::Stall, 10, 15},  {"resize", &Monkey::Resize, 3, 3},
            {"date", &Monkey::ChangeDate, 8, 5},     {"server", &Monkey::UpsetServer, 15, 5},
            {"restart", &Monkey::Restart, 4, 3},     {"way home", &Monkey::GoHome, 8, 4},
        };
        const auto weight = State() == GameState::Night ? &Move::WeightAtNight : &Move::Weight;
        int total = 0;
        for (const Move& move : Moves)
            total += move.*weight;
        int draw = _random.Next(total);
        // The draw starts below the total, so some move always brings it under 0 and the end is
        // never dereferenced.
        return *std::ranges::find_if(Moves, [&](const Move& move) { return (draw -= move.*weight) < 0; });
    }

    template <class Range>
    const auto& AnyOf(const Range& range) {
        return range[static_cast<std::size_t>(_random.Next(static_cast<int>(range.size())))];
    }

    bool OneIn(int chances) { return _random.Next(chances) == 0; }
    // The braces fix the order of the two draws, x before y, so that a seed gives the same points
    // with every compiler.
    Vec2 AnyPoint() { return Vec2{_random.Real(), _random.Real()} * _game->Host().ScreenSize(); }
    Engine::InputQueue& Controls() { return _game->Host().Controls(); }
    GameState State() const { return _game->Flow().State(); }
    const HeadlessGame::Profile& Profile() const { return _game->Flow().Profile(); }

    // The finger and the keys.

    /// Each kind of button has the same chance, or a long list would hide the few others.
    void TapButton() {
        // Keyed by the text without digits, so that buttons that differ by a number alone count as
        // one kind. The map keeps the kinds sorted, which makes the draw repeatable for a seed.
        std::map<std::string, std::vector<Button*>> kinds;
        for (Button* button : _game->Inspect().All<Button>()) {
            std::string kind = button->Text();
            std::erase_if(kind, [](char sign) { return sign >= '0' && sign <= '9'; });
            kinds[kind].push_back(button);
        }
        if (kinds.empty())
            return Wait();
        const auto& [kind, buttons] = *std::next(kinds.begin(), _random.Next(static_cast<int>(kinds.size())));
        // Or no profile would stay advanced, and no launch would last.
        if ((kind == "Tout effacer" && !OneIn(60)) || (kind == "Quitter" && !OneIn(8)))
            return;
        if (const std::optional<Vec2> point = _game->Inspect().Reach(*AnyOf(buttons))) {
            // Noted before the tap, so that a failure during the tap names this button.
            _buttons.insert(_lastButton = kind);
            if (OneIn(8))
                Controls().PressKey(Key::Back);
            // The point is not looked up again: a second tap lands on whatever the first one
            // brought there.
            for (int taps = OneIn(8) ? 2 : 1; taps > 0; --taps)
                _game->Tap(*point);
        }
        _game->Seconds(_random.Range(0, 0.4f));
    }

    void TapControl() {
        std::vector<Engine::UI::Element*> controls;
        const Engine::UI::Inspector screen = _game->Inspect();
        std::ranges::copy(screen.All<Engine::UI::Toggle>(), std::back_inserter(controls));
        std::ranges::copy(screen.All<Engine::UI::Slider>(), std::back_inserter(controls));
        std::ranges::copy(screen.All<Engine::UI::TextField>(), std::back_inserter(controls));
        // AnyOf cannot draw from an empty list, hence the test first.
        if (const auto point = controls.empty() ? std::nullopt : screen.Reach(*AnyOf(controls)))
            Drag(*_game, *point, OneIn(3) ? AnyPoint() : *point, 0.1);
    }

    void TapAnywhere() { _game->Tap(AnyPoint()); }
    void DragAnywhere() { Stroke(_random.Range(0.2f, 1)); }
    void Flick() { Stroke(_random.Range(0.02f, 0.15f)); }

    void Stroke(double seconds) {
        const Vec2 from = AnyPoint();
        Drag(*_game, from, AnyPoint(), seconds);
    }

    /// Leaves the finger in any state, even off the screen, for the next move to find.
    void StrayFinger() {
        // Reaches a fifth of the screen past each edge: at a width of 540, x runs from -108 to
        // 648.
        const Vec2 point = AnyPoint() * 1.4f - _game->Host().ScreenSize() * 0.2f;
        Controls().Press(point);
        // Two times in three the finger stays down, which is why PlayWell and GoHome release it
        // first.
        if (OneIn(3))
            Controls().Release(point);
        if (OneIn(3))
            Controls().Scroll(_random.Range(-20, 20));
        _game->Frames();
    }

    void PressKey() {
        _game->Host().SetClipboard(AnyOf(Scribbles));
        _game->Press(static_cast<Key>(_random.Next(static_cast<int>(Key::Paste) + 1)));
    }

    void PressBack() { _game->Press(Key::Back); }

    void Scribble() {
        Controls().Type(AnyOf(Scribbles));
        _game->Frames();
    }

    /// A code that the server knows: chance alone would never type one.
    void EnterCode() {
        const Engine::UI::Inspector screen = _game->Inspect();
        const auto fields = screen.All<Engine::UI::TextField>();
        if (fields.empty() || !screen.Reach(*fields.front()))
            return;
        const bool follows = screen.FindButton("Suivre") != nullptr;
        const Run::Progress::OnlineAccount& own = Profile().Account;
        const StandInServer::Rival owner =
            OneIn(4) ? StandInServer::Rival{"", own.RecoveryCode, own.FriendCode} : AnyOf(_rivals);
        fields.front()->SetText(follows ? owner.FriendCode : owner.RecoveryCode);
        TryTap(*_game, follows ? "Suivre" : "Reprendre");
    }

    void Wait() { _game->Seconds(_random.Range(0.1f, State() == GameState::Festival ? 40 : 2)); }

    void Doze() {
        std::ignore = _game->Until([this] { return State() != GameState::Night; }, _random.Range(5, 120));
    }

    /// Without this, no night would ever be held.
    void PlayWell() {
        Controls().Release();
        Engine::Object& pilot = AddPilot(*_game, Pilot::Skilled, _random.Next());
        Doze();
        // Otherwise the pilot would go on playing during the following moves.
        pilot.Destroy();
    }

    // The device and the world.

    void LeaveAndReturn() {
        Engine::HeadlessHost& host = _game->Host();
        const bool hides = !OneIn(3);
        // The events nest: focus goes first and comes back last, with the trip to the background
        // between them two times in three.
        host.Send(AppEvent::LostFocus);
        if (hides)
            host.Send(AppEvent::WentToBackground);
        _game->Frames(_random.Next(4));
        _installer = {!OneIn(3), !OneIn(4), !OneIn(4)};
        if (hides)
            host.Send(AppEvent::CameToForeground);
        host.Send(AppEvent::GainedFocus);
        _game->Frames();
    }

    void Stall() {
        // One frame of no length, or of up to 2 s. An ordinary length must follow, or a length of
        // 0 would keep the clock from advancing and the command's loop from ending.
        _game->Host().SetFrameSeconds(OneIn(4) ? 0 : _random.Range(0.1f, 2));
        _game->Frames();
        _game->Host().SetFrameSeconds(AnyOf(FrameLengths));
    }

    void Resize() { _game->Host().SetScreenSize(AnyOf(Screens)); }

    void ChangeDate() {
        // In hours: mostly from 2 days back to 4 ahead, one time in ten from 200 days back to 400
        // ahead.
        const int reach = OneIn(10) ? 24 * 400 : 24 * 4;
        _game->Host().SetUtcNow(_game->Host().UtcNow() + std::chrono::hours(_random.Next(-reach / 2, reach)));
    }

    void UpsetServer() {
        const int fault = _random.Next(static_cast<int>(Engine::EnumCount<ServerFault>));
        // Launch does not reset the fault, so it lasts through a restart.
        _server->Fault = OneIn(2) ? ServerFault::None : static_cast<ServerFault>(fault);
        if (OneIn(50)) {
            _server->Forget();
            // A server that has forgotten everything no longer knows the old codes, so EnterCode
            // needs new rivals.
            _rivals = _server->AddRivals(RivalCount, Core::LocalClock::Now(_game->Host()));
        }
    }

    void Restart() {
        // Half the restarts skip Quit, as when the system kills the app.
        Close(OneIn(2));
        Launch({});
    }

    void Close(bool quits) {
        if (quits)
            _game->Quit();
        // The save must load in both cases, but it has to equal the profile only after a quit: a
        // game that is cut short may hold changes not yet written.
        if (const HeadlessGame::Profile saved = LoadSave(); quits && saved != Profile())
            throw std::runtime_error("the save differs from the game that was quit");
    }

    /// Each time on another kind of device, and with other news from the server.
    void Launch(std::optional<HeadlessGame::Profile> saved) {
        if (_game) {
            // Read while the old game still exists: its time and date carry over to the next one.
            _earlierSeconds = Seconds();
            _host.Date = _game->Host().UtcNow();
        }
        const bool onPhone = OneIn(2);
        _host.Device.Platform = onPhone ? Engine::Platform::Android : Engine::Platform::Desktop;
        _host.ScreenSize = AnyOf(Screens);
        _host.ChanceSeed = _random.Next();
        _server->Release = OneIn(2) ? StandInServer::NewRelease(OneIn(6)) : Run::Online::ReleaseInfo();
        for (int lines = OneIn(4) ? _random.Next(80) : 0; lines > 0; --lines)
            _server->Release.Notes += "\nEt encore une nouveauté.";

        const App::GameData& data = OneIn(8) ? ShippedData() : StandInServer::Data();
        // emplace destroys the old game before it builds the next, so two games never share the
        // folder.
        _game.emplace(HeadlessGame::Options{.Host = _host, .Data = &data, .Saved = std::move(saved)});
        _game->Host().SetNetwork(_server);
        if (onPhone)
            _installer.Teach(_game->Host().Bridge());
        _game->Frames();
        ++_launches;
    }

    // What must always hold.

    void Check() {
        // The alarm goes first, so that a logged error is reported rather than its effects on the
        // purse or the save.
        _alarm.Check();
        if (Profile().Cowries < 0)
            throw std::runtime_error(fmt::format("the purse holds {} cowries", Profile().Cowries));
        if (++_moves % MovesBetweenSaveChecks == 0)
            LoadSave();
        if (_game->Host().IsQuitting()) {
            Close(true);
            Launch({});
        }
        _game->Host().Sounds().clear();
    }

    HeadlessGame::Profile LoadSave() {
        const auto saved = Run::Progress::JsonProfileStore::Default(_game->Host()).Load();
        if (!saved || saved->Cowries < 0)
            throw std::runtime_error("the save does not load");
        return *saved;
    }

    /// By the buttons alone, as on a phone with no back key. Only a required update may bar the way.
    void GoHome() {
        Controls().Release();
        for (int step = 0; step < StepsToHome; ++step) {
            _game->Seconds(0.3);
            const Engine::UI::Inspector screen = _game->Inspect();
            if (screen.ReachButton("Veiller ce soir"))
                return;
            const bool mustUpdate =
                _server->Release.Required && screen.FindLabel("Version " + _server->Release.VersionName);
            if (mustUpdate && TryTap(*_game, ""))
                return Restart();
            // none_of stops at the first button it can tap, so a step taps one exit at most, the
            // most direct.
            if (std::ranges::none_of(Exits, [this](const char* exit) { return TryTap(*_game, exit); }))
                TryTap(*_game, "");
        }
        throw std::runtime_error(fmt::format("no way out of: {}", fmt::join(_game->Inspect().Texts(), " | ")));
    }

    LogAlarm _alarm;
    Engine::Random _random;
    Engine::TemporaryFolder _folder;
    Engine::HeadlessSettings _host;
    std::shared_ptr<StandInServer> _server = std::make_shared<StandInServer>();
    std::vector<StandInServer::Rival> _rivals;
    StandInInstaller _installer;
    // Declared after the folder, the server and the installer, so that it is destroyed before
    // them.
    std::optional<HeadlessGame> _game;

    double _earlierSeconds = 0; // of the launches before this one
    int _moves = 0;
    int _launches = 0;
    std::set<std::string> _buttons; // without their figures
    std::string _lastButton;
};

}

void Commands::Monkey(Engine::CommandLine& arguments) {
    const int seed = arguments.TakeInt("--seed", INT_MIN, INT_MAX).value_or(1);
    const int minutes = arguments.TakeInt("--minutes", 1, MostMinutes).value_or(10);
    arguments.Finish();

    Engine::Log::SetPrintedLevel(Engine::LogLevel::Error); // the game warns of every fault of the server
    // Must come before the Monkey, whose constructor already launches a game.
    SeedSecrets(seed);
    Lab::Monkey monkey(seed);
    for (int minute = 1; minute <= minutes; ++minute) {
        // One move can overrun a whole minute: a doze from 50 s to 170 s leaves nothing to play
        // for minute 2.
        while (monkey.Seconds() < minute * 60)
            monkey.MakeAMove();
        if (minute % 10 == 0)
            fmt::print(stderr, "seed {}: {} of {} minutes\n", seed, minute, minutes);
    }
    monkey.Finish();
    PrintReport([&](Engine::JsonMapper& json) { monkey.Report(json); });
}

}
