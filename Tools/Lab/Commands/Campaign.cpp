#include "Engine/Scene/Object.h"
#include "Scripts/Run/Training/FirstRound.h"
#include "Tools/Lab/Commands/Commands.h"
#include "Tools/Lab/Commands/LogAlarm.h"
#include "Tools/Lab/Commands/Report.h"
#include "Tools/Lab/Gestures.h"
#include "Tools/Lab/HeadlessGame.h"
#include "Tools/Lab/Pilots/Pilot.h"

#include <malloc.h>

#include <climits>

namespace Kovalune::Lab {

using Village::VillageDefinition;

namespace {

constexpr int MostNightsInAVillage = 100;
constexpr double SettleSeconds = 5;

/// The game is quit at the veillée of the first of these nights, and crashes in the middle of the second. None comes
/// in the second half of the road, since a restart would hide what the scene hoards.
constexpr std::array QuitAfterNights{2, 20};
constexpr std::array CrashInNights{9, 31};

/// In these the player dozes off, so that defeats and what follows them are on the road too.
constexpr std::array DozeInNights{24, 25, 61};

/// Along the road the heap gains about 800 kB, as the map fills and pools and caches meet larger villages. Once it has
/// all been seen, one more night in every village must cost next to nothing.
constexpr int RoadSlackKilobytes = 2048;
constexpr int TourSlackKilobytes = 64;

int HeapKilobytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<int>((heap.uordblks + heap.hblkhd) / 1024);
}

void Require(bool holds, const char* otherwise) {
    if (!holds)
        throw std::runtime_error(otherwise);
}

/// A player who goes from a new profile to the end of the game. The profile is only read, never written.
class Campaigner {
public:
    explicit Campaigner(int seed) : _game({.Host = {.ChanceSeed = seed}}), _choices(seed) {}

    void Play() {
        _game.Open();
        Learn();
        for (const VillageDefinition& village : _game.Data().Villages.Villages()) {
            Pacify(village);
            if (TryTap(_game, "La grande sortie des masques"))
                WatchFestival();
            else
                GoShopping();
            WeighHeap();
            fmt::print(stderr, "{}: at peace after {} nights, {} lost; {} cowries spent, {} kept; heap {} kB\n",
                       village.FrenchName, _nights, _nightsLost, _spent, Profile().Cowries, _heap.back());
        }
        const int settled = TourTheVillages();
        _tourGrowth = TourTheVillages() - settled;
        if (_tourGrowth > TourSlackKilobytes)
            throw std::runtime_error(fmt::format("a second tour of the villages took {} kB more", _tourGrowth));
        Restart(true);
        Require(Profile().FestivalOpened, "the festival never came");
        _alarm.Check();
    }

    void Report(Engine::JsonMapper& json) {
        Put(json, "villagesAtPeace", static_cast<int>(_heap.size()));
        Put(json, "nightsPlayed", _nights);
        Put(json, "nightsLost", _nightsLost);
        Put(json, "purchases", _purchases);
        Put(json, "cowriesSpent", _spent);
        Put(json, "restarts", _restarts);
        Put(json, "cowries", Profile().Cowries);
        Put(json, "clothWorn", Profile().EquippedCloth);
        Put(json, "gameMinutes", Rounded(_game.Host().Seconds() / 60, 1));
        Put(json, "heapKilobytes", _heap);
        Put(json, "secondTourGrowthKilobytes", _tourGrowth);
    }

private:
    const HeadlessGame::Profile& Profile() const { return _game.Flow().Profile(); }

    void Learn() {
        _game.Tap("Veiller ce soir");
        for (int lesson = 0; lesson < static_cast<int>(Run::Training::RoundStep::Done); ++lesson)
            FollowLesson(_game);
        Await(_game, "Tu sais veiller");
        _game.Tap("Veiller ma première nuit");
    }

    /// Ends on the dialog of the village's peace.
    void Pacify(const VillageDefinition& village) {
        for (const int first = _nights; !Profile().ProgressOf(village.FrenchName).Completed; PlayNight()) {
            if (_nights - first >= MostNightsInAVillage)
                throw std::runtime_error(village.FrenchName + " cannot be held");
            if (_game.Flow().State() != App::GameState::Night)
                BeginNextNight();
            Require(&_game.Flow().Season().value().Village() == &village, "the road leads to another village");
        }
    }

    void BeginNextNight() {
        if (std::ranges::count(QuitAfterNights, _nights) > 0)
            Restart(true);
        if (TryTap(_game, "Second souffle"))
            return;
        if (TryTap(_game, "Terminer la saison")) {
            // From the village's first night, to gather talismans again.
            _game.Tap("Les villages");
            _game.Tap("1", static_cast<int>(_heap.size()));
            return;
        }
        TryTap(_game, "Veiller ce soir");
        if (const auto offers = std::ranges::count(_game.Inspect().ButtonTexts(), "Attacher"); offers > 0)
            _game.Tap("Attacher", _choices.Next(static_cast<int>(offers)));
        else
            TryTap(_game, "Continuer");
    }

    void PlayNight() {
        if (std::ranges::count(CrashInNights, ++_nights) > 0) {
            _game.Seconds(10);
            Restart(false);
            _game.Tap("Veiller ce soir");
        }
        const int held = Profile().TotalNightsSurvived;
        Engine::Object& pilot = AddPilot(
            _game, std::ranges::count(DozeInNights, _nights) > 0 ? Pilot::Idle : Pilot::Skilled, _choices.Next());
        AwaitMorning(_game);
        pilot.Destroy();
        _game.Frames(2);
        _nightsLost += Profile().TotalNightsSurvived == held ? 1 : 0;
        _game.Host().Sounds().clear(); // the host's own records would pass for a leak
        _game.Host().Vibrations().clear();
        _alarm.Check();
    }

    void Restart(bool quits) {
        const HeadlessGame::Profile before = Profile();
        _game.Restart(quits);
        _game.Open();
        Require(Profile() == before, "the game did not come back from its save as it was");
        ++_restarts;
    }

    void GoShopping() {
        _game.Tap("Voir les villages");
        _game.Tap("Retour");
        _game.Tap("Boutique");
        for (const char* tab : {"Autel des bo", "Kovalune", "Tabliers"}) {
            _game.Tap(tab);
            const int purse = Profile().Cowries;
            if (TryTap(_game, "Débloquer") || TryTap(_game, "Acheter")) {
                Require(Profile().Cowries < purse, "a purchase cost nothing");
                ++_purchases;
                _spent += purse - Profile().Cowries;
            }
        }
        _game.Tap("Retour");
    }

    void WatchFestival() {
        constexpr double LongestShowSeconds = 300;
        Await(_game, "Cadeau de la fête", LongestShowSeconds);
        const std::string worn = Profile().EquippedCloth;
        Require(TryTap(_game, "Porter") && Profile().EquippedCloth != worn, "the festival's gift cannot be worn");
    }

    /// From home to home, through the last night of each village. Gives the heap that is left.
    int TourTheVillages() {
        const auto& villages = _game.Data().Villages.Villages();
        _game.Tap("Les villages");
        for (auto village = villages.begin(); village != villages.end(); ++village) {
            const int night = village->NightsToComplete;
            const auto chipsAbove = std::count_if(villages.begin(), village,
                                                  [&](const auto& other) { return other.NightsToComplete >= night; });
            _game.Tap(std::to_string(night), static_cast<int>(chipsAbove));
            PlayNight();
            _game.Tap(TryTap(_game, "Terminer la saison") ? "Les villages" : "Voir les villages");
        }
        _game.Tap("Retour");
        _game.Seconds(SettleSeconds);
        return HeapKilobytes();
    }

    /// Always on the home screen, so that the figures can be compared.
    void WeighHeap() {
        _game.Seconds(SettleSeconds);
        _heap.push_back(HeapKilobytes());
        if (_heap.back() > _heap.front() + RoadSlackKilobytes)
            throw std::runtime_error(
                fmt::format("memory grows from village to village: {} kB", fmt::join(_heap, ", ")));
    }

    LogAlarm _alarm;
    HeadlessGame _game;
    Engine::Random _choices;
    std::vector<int> _heap; // one figure for each village at peace
    int _tourGrowth = 0;
    int _nights = 0;
    int _nightsLost = 0;
    int _purchases = 0;
    int _spent = 0;
    int _restarts = 0;
};

}

void Commands::Campaign(Engine::CommandLine& arguments) {
    const int seed = arguments.TakeInt("--seed", INT_MIN, INT_MAX).value_or(1);
    arguments.Finish();

    Campaigner player(seed);
    player.Play();
    PrintReport([&](Engine::JsonMapper& json) { player.Report(json); });
}

}
