#include "Tools/Lab/Commands/Stalls.h"

#include "Scripts/Festival/FestivalProgramme.h"
#include "Scripts/Run/Lore/LoreCatalog.h"
#include "Tools/Lab/Commands/FrameMeter.h"
#include "Tools/Lab/Commands/Report.h"
#include "Tools/Lab/HeadlessGame.h"

#include <sys/resource.h>

namespace Kovalune::Lab {

using Run::Lore::LoreCatalog;

namespace {

constexpr double OpeningSeconds = 0.5;
/// Few frames make a short tour, and each has more to do than at the game's own rate.
constexpr double FrameSeconds = 1.0 / 12;

/// A game whose every frame is drawn and timed.
class Tour {
public:
    Tour()
        : _game({.Saved = HeadlessGame::Veteran(static_cast<int>(ShippedData().Villages.Villages().size()))}),
          _meter(_game.Host().StartDrawing(ShippedAssets())) {
        _game.Host().SetFrameSeconds(FrameSeconds);
    }

    HeadlessGame& Game() { return _game; }
    FrameMeter& Meter() { return _meter; }

    /// Plays a frame that starts with `action`.
    void Frame(const std::function<void()>& action = {}) {
        const FrameCost cost = _meter.Measure([&] {
            if (action)
                action();
            _game.Frames();
        });
        _longestMs = std::max(_longestMs, cost.ThreadMs);
    }

    void Play(double seconds) {
        for (const double end = _game.Host().Seconds() + seconds; _game.Host().Seconds() < end;)
            Frame();
    }

    void Tap(std::string_view buttonText) {
        const std::optional<Engine::Vec2> point = _game.Inspect().ReachButton(buttonText);
        if (!point)
            throw std::runtime_error(fmt::format("cannot touch \"{}\"", buttonText));
        _game.Host().Controls().Press(*point);
        Frame();
        _game.Host().Controls().Release(*point);
        Play(OpeningSeconds);
    }

    /// Drags the page half a screen up and back down, at the game's own frame rate, as a thumb reads a long list.
    void Scroll() {
        constexpr int DragFrames = 30;
        constexpr double ThumbFrameSeconds = 1.0 / 60;
        const Engine::Vec2 screen = _game.Host().ScreenSize();
        Engine::InputQueue& controls = _game.Host().Controls();
        _game.Host().SetFrameSeconds(ThumbFrameSeconds);
        for (const float direction : {1.0f, -1.0f}) { // the screen's y grows upward
            const Engine::Vec2 start{screen.x / 2, screen.y * (direction < 0 ? 0.8f : 0.3f)};
            controls.Press(start);
            for (int frame = 1; frame <= DragFrames; ++frame) {
                const float share = static_cast<float>(frame) / DragFrames;
                Frame([&] { controls.MovePointer(start + Engine::Vec2(0, direction * share * screen.y / 2)); });
            }
            controls.Release();
            Play(OpeningSeconds);
        }
        _game.Host().SetFrameSeconds(FrameSeconds);
    }

    /// Forgets the longest frame so far.
    void Forget() { _longestMs = 0; }

    void Back() {
        _game.Host().Controls().PressKey(Engine::Key::Back);
        Play(OpeningSeconds);
    }

    /// Writes the longest frame since the last one written.
    void Report(Engine::JsonMapper& json, std::string_view key) {
        Put(json, key, Rounded(std::exchange(_longestMs, 0), 1));
    }

private:
    HeadlessGame _game;
    FrameMeter _meter;
    double _longestMs = 0;
};

/// The most that the process has held in memory so far, the graphics driver's share included, in millions of bytes.
double PeakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) * 1024 / 1e6; // which the system counts in KiB
}

void MeasureLists(Tour& tour, Engine::JsonMapper& json) {
    const auto measure = [&](std::string_view key, const std::vector<std::string_view>& taps) {
        for (const std::string_view button : taps)
            tour.Tap(button);
        tour.Back();
        tour.Report(json, key);
    };
    measure("longestMapFrameMs", {"Les villages"});
    measure("longestBrotherhoodFrameMs", {"La confrérie"});

    // The list whose figures spin, and the longest list of pictures, once they are open.
    tour.Tap("La confrérie");
    tour.Forget();
    tour.Scroll();
    tour.Back();
    tour.Tap("Bibliothèque");
    tour.Tap(LoreCatalog::Label(Run::Lore::LoreCategory::Towns));
    tour.Forget();
    tour.Scroll();
    tour.Back();
    tour.Report(json, "longestScrollFrameMs");

    measure("longestShopFrameMs", {"Boutique", "Autel des bo", "Tabliers"});
    measure("longestRanksFrameMs", {"Classements"});
    measure("longestSettingsFrameMs", {"Réglages"});

    tour.Tap("Bibliothèque");
    for (const Run::Lore::LoreCategory shelf : LoreCatalog::Shelves)
        tour.Tap(LoreCatalog::Label(shelf));
    tour.Tap(LoreCatalog::Label(Run::Lore::LoreCategory::Masks));
    tour.Report(json, "longestLibraryFrameMs");
}

/// Plays the whole show, and reports each figure for the act in which it is worst. The frame on which the show ends
/// draws the home screen: it counts for the longest frame only.
void MeasureFestival(Tour& tour, Engine::JsonMapper& json) {
    HeadlessGame& game = tour.Game();
    FrameMeter& meter = tour.Meter();
    const auto isShowing = [&] { return game.Flow().State() == App::GameState::Festival; };
    tour.Tap("Y aller");
    const double start = game.Host().Seconds() - OpeningSeconds;
    double median = 0;
    double tail = 0;
    double drawCalls = 0;
    for (const Festival::FestivalScene& act : Festival::FestivalProgramme::Scenes()) {
        meter.Clear();
        while (isShowing() && game.Host().Seconds() < start + act.End()) {
            tour.Frame();
            if (!isShowing())
                meter.ForgetLast();
        }
        median = std::max(median, meter.Median(&FrameCost::CpuMs));
        tail = std::max(tail, meter.Percentile(&FrameCost::CpuMs, 0.99));
        drawCalls = std::max(drawCalls, meter.Percentile(&FrameCost::DrawCalls, 1));
    }
    tour.Play(OpeningSeconds);
    tour.Report(json, "longestFestivalFrameMs");
    Put(json, "festivalCpuMs", Rounded(median, 3));
    Put(json, "festivalCpuP99Ms", Rounded(tail, 3));
    Put(json, "festivalDrawCalls", Engine::ToInt(drawCalls));
}

void MeasureNights(Tour& tour, Engine::JsonMapper& json) {
    constexpr std::size_t VillagesApart = 3;
    constexpr double NightSeconds = 3;
    const auto& villages = ShippedData().Villages.Villages();
    for (std::size_t i = 0; i < villages.size(); i += VillagesApart) {
        const int night = villages[i].NightsToComplete;
        tour.Frame([&] { tour.Game().Flow().PlayNight(villages[i], night); });
        if (i > 0)
            tour.Tap(fmt::format("Veiller la nuit {}", night)); // which gives up the last village's season
        tour.Play(NightSeconds);
        tour.Back();
        tour.Tap("Quitter la nuit");
    }
    tour.Report(json, "longestNightFrameMs");
}

}

void MeasureStalls(Engine::JsonMapper& json) {
    Tour tour;
    tour.Frame();
    tour.Report(json, "firstFrameMs");
    while (tour.Game().Flow().IsSplashShown())
        tour.Frame();
    tour.Report(json, "longestSplashFrameMs");

    MeasureLists(tour, json);
    MeasureFestival(tour, json);
    MeasureNights(tour, json);
    // The whole tour's, which the festival sets: the peak of a night alone is measured from outside, on the game.
    Put(json, "tourPeakRssMB", Engine::RoundToInt(PeakResidentMegabytes()));
}

}
