#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Scripts/Core/ProceduralSprites.h"
#include "Scripts/Enemies/WaveDirector.h"
#include "Scripts/Run/Progress/Calendars.h"
#include "Tools/Lab/Commands/Commands.h"
#include "Tools/Lab/Commands/DrumTiming.h"
#include "Tools/Lab/Commands/FrameMeter.h"
#include "Tools/Lab/Commands/Report.h"
#include "Tools/Lab/Commands/Stalls.h"
#include "Tools/Lab/PilotedNight.h"

namespace Kovalune::Lab {

using Engine::Vec2;
using Village::VillageDefinition;

namespace {

/// Shaders are compiled and pictures loaded in the first frames drawn, which are not measured.
constexpr int WarmUpFrames = 30;
constexpr float StretchSeconds = 8;

/// The weekly run may take a village past its last night.
int LatestNight(const VillageDefinition& village) {
    return std::max(village.NightsToComplete, Run::Progress::WeeklyNights::Nights);
}

/// The night at whose dawn the most spirits come in a minute.
NightPlan BusiestNight() {
    const auto& villages = ShippedData().Villages.Villages();
    const VillageDefinition& busiest = *std::ranges::max_element(villages, {}, [](const VillageDefinition& village) {
        return village.FinalBeatsPerMinute * village.SpawnRateEnd * village.SpawnRateMultiplier(LatestNight(village));
    });
    return {.Village = &busiest, .Night = LatestNight(busiest)};
}

/// Draws and measures a stretch of the night, from that many seconds after dusk.
void MeasureStretch(PilotedNight& night, float start, FrameMeter& meter) {
    HeadlessGame& game = night.Game();
    game.Host().SetDrawingPaused(true);
    night.PlayUntil(start - static_cast<float>(WarmUpFrames * game.Host().FrameSeconds()));
    game.Host().SetDrawingPaused(false);
    game.Frames(WarmUpFrames);
    while (night.IsRunning() && night.Seconds() < start + StretchSeconds)
        meter.Measure([&] { game.Frames(); });
}

double UnfilmedCpuMs(const NightPlan& plan, float start) {
    PilotedNight night(plan);
    FrameMeter meter(night.Game().Host().StartDrawing(ShippedAssets()));
    MeasureStretch(night, start, meter);
    return meter.Mean(&FrameCost::CpuMs);
}

/// Draws the two thickest stretches of the night: the boss's coming, and the rush before dawn.
void MeasureDrawnNight(const NightPlan& plan, Engine::JsonMapper& json) {
    const float dawn = plan.Village->NightDuration(plan.Night);
    const float boss = Enemies::WaveDirector::BossProgress * dawn;
    const double unfilmed = UnfilmedCpuMs(plan, boss);

    // A game that is drawn from its start also films its clips, as a player's does.
    PilotedNight night(plan, {}, [](Engine::HeadlessHost& host) {
        host.StartDrawing(ShippedAssets());
        host.SetDrawingPaused(true);
    });
    FrameMeter meter(night.Game().Host().StartDrawing(ShippedAssets()));
    MeasureStretch(night, boss, meter);
    // A clip takes a picture every fifth frame or so, which a median would not see: filming costs what it adds on
    // average.
    Put(json, "filmingCpuMs", Rounded(meter.Mean(&FrameCost::CpuMs) - unfilmed, 3));
    MeasureStretch(night, dawn - StretchSeconds, meter);

    Put(json, "frameCpuMs", Rounded(meter.Median(&FrameCost::CpuMs), 3));
    Put(json, "frameCpuP99Ms", Rounded(meter.Percentile(&FrameCost::CpuMs, 0.99), 3));
    Put(json, "drawCalls", Engine::ToInt(meter.Median(&FrameCost::DrawCalls)));
    Put(json, "allocationsPerFrame", Engine::ToInt(meter.Median(&FrameCost::Allocations)));
}

/// The median of a few runs, as one is over too soon to be trusted.
double RealTimeFactor(const NightPlan& plan) {
    std::array<double, 5> factors{};
    for (double& factor : factors) {
        PilotedNight night(plan);
        const Stopwatch stopwatch;
        night.PlayUntil(Engine::Infinity);
        factor = night.Seconds() / stopwatch.Seconds();
    }
    std::ranges::sort(factors);
    return factors[factors.size() / 2];
}

/// Moves its object in a straight line, and turns back at the edges of an area.
class Drifter final : public Engine::Component {
public:
    Drifter(const Engine::Rect& area, Vec2 velocity) : _area(area), _velocity(velocity) {}

private:
    void Update() override {
        const Vec2 next = Object().Position() + _velocity * Time().Delta();
        if (_area.Contains(next))
            Object().SetPosition(next);
        else
            _velocity = -_velocity;
    }

    Engine::Rect _area;
    Vec2 _velocity;
};

/// A bare scene of many small moving sprites, with no lights and no finish.
void MeasureSprites(Engine::JsonMapper& json) {
    constexpr int Sprites = 10'000;
    constexpr float SpritePixels = 4;
    constexpr int Frames = 200;

    Engine::HeadlessHost host({.ScreenSize = {270, 585}});
    Engine::Runtime runtime(host, ShippedAssets());
    Engine::Scene& scene = runtime.Scene();
    const Engine::Rect view = scene.Create("Caméra").Add<Engine::Camera>().View();
    const Engine::Sprite* disc = Core::ProceduralSprites::Disc();
    for (int i = 0; i < Sprites; ++i) {
        Engine::Object& object = scene.Create("Point");
        const float x = scene.Chance().Range(view.XMin(), view.XMax());
        const float y = scene.Chance().Range(view.YMin(), view.YMax());
        object.SetPosition({x, y});
        object.SetLocalScale(SpritePixels * view.Height / host.ScreenSize().y / disc->Size().y);
        object.Add<Engine::SpriteRenderer>(disc, Engine::Material::Unlit);
        object.Add<Drifter>(view, scene.Chance().InsideUnitDisc());
    }

    FrameMeter meter(host.StartDrawing(ShippedAssets()));
    for (int frame = 0; frame < WarmUpFrames; ++frame)
        runtime.Frame();
    for (int frame = 0; frame < Frames; ++frame)
        meter.Measure([&] { runtime.Frame(); });
    Put(json, "spritesCpuMs", Rounded(meter.Median(&FrameCost::CpuMs), 3));
    Put(json, "spritesFrameMs", Rounded(meter.Median(&FrameCost::WholeMs), 2));
}

}

void Commands::Bench(Engine::CommandLine& arguments) {
    arguments.Finish();
    const NightPlan plan = BusiestNight();
    PrintReport([&](Engine::JsonMapper& json) {
        Put(json, "village", plan.Village->FrenchName);
        Put(json, "night", plan.Night);
        fmt::print(stderr, "[1/5] the lists, the festival and a few nights, as they open\n");
        MeasureStalls(json);
        fmt::print(stderr, "[2/5] {}, night {}, drawn\n", plan.Village->FrenchName, plan.Night);
        MeasureDrawnNight(plan, json);
        fmt::print(stderr, "[3/5] the same night, not drawn\n");
        Put(json, "realTimeFactor", Engine::RoundToInt(RealTimeFactor(plan)));
        fmt::print(stderr, "[4/5] moving sprites\n");
        MeasureSprites(json);
        fmt::print(stderr, "[5/5] the same night, heard\n");
        MeasureDrumTiming(plan, json);
    });
}

}
