/*
 * Plays one night with a pilot and prints its result as JSON, with pictures and a sound recording
 * if asked for. The options are parsed before the night starts, so a malformed one ends the
 * command before any play. The shots are then taken in order of time, the night is played to its
 * end, and the drum steps and the wave are read from the game afterwards.
 */
#include "Tools/Lab/Commands/Commands.h"
#include "Tools/Lab/Commands/DrumTiming.h"
#include "Tools/Lab/Commands/Report.h"
#include "Tools/Lab/PilotedNight.h"

#include <charconv>
#include <climits>

namespace Kovalune::Lab {

using Engine::UsageError;

namespace {

constexpr int LatestNight = 99;
constexpr double MillisecondsPerSecond = 1000;

/// The headless host's frames, in seconds.
struct Pacing {
    double Frame = 1.0 / 60;
    double Jitter = 0;
};

// Turns milliseconds into seconds: "20:5" gives a frame of 0.02 and a jitter of 0.005, and "20"
// alone gives no jitter.
Pacing ParsePacing(std::string_view text) {
    const auto fail = [&] {
        return UsageError(fmt::format("--frames takes MS[:JITTER], a jitter below the frame, not '{}'", text));
    };
    const auto number = [&](std::string_view part) {
        double value = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        // from_chars stops at the first character it cannot use, so "20ms" is refused by its end,
        // and "20:" because the part after the colon is empty. It does accept "inf" and "nan",
        // hence isfinite.
        if (error != std::errc() || end != part.data() + part.size() || !std::isfinite(value))
            throw fail();
        return value / MillisecondsPerSecond;
    };
    const std::size_t colon = text.find(':');
    // Without a colon, find gives npos and substr returns the whole text.
    Pacing pacing{number(text.substr(0, colon))};
    if (colon != std::string_view::npos)
        pacing.Jitter = number(text.substr(colon + 1));
    if (!(pacing.Frame > 0) || !(pacing.Jitter >= 0) || pacing.Jitter >= pacing.Frame)
        throw fail();
    return pacing;
}

/// One drum step as the report gives it.
struct StepReport {
    double At = 0;
    std::vector<std::string> Sounds;

    void Map(Engine::JsonMapper& json) {
        json("at", At);
        json("sounds", Sounds);
    }
};

std::vector<StepReport> ReportSteps(HeadlessGame& game) {
    constexpr int Decimals = 6; // a microsecond, a twentieth of a sample
    std::vector<StepReport> steps;
    for (const DrumStep& step : DrumSteps(game)) {
        StepReport& report = steps.emplace_back(StepReport{Rounded(step.At, Decimals), {}});
        for (const Core::SoundId id : SoundsOf(game, step))
            report.Sounds.emplace_back(Engine::NameOf(id));
    }
    return steps;
}

struct Shot {
    float Seconds = 0; ///< After dusk.
    std::filesystem::path File;
};

Shot ParseShot(std::string_view text) {
    Shot shot;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), shot.Seconds);
    const std::string_view rest = text.substr(end - text.data());
    // The negated comparison also refuses NaN, which a test for less than 0 would let through. A
    // rest shorter than 2 has no file name after its colon.
    if (error != std::errc() || !(shot.Seconds >= 0) || rest.size() < 2 || rest.front() != ':')
        throw UsageError(fmt::format("--shot takes SECONDS:FILE.png, not '{}'", text));
    shot.File = rest.substr(1);
    return shot;
}

std::vector<Shot> TakeShots(Engine::CommandLine& arguments) {
    std::vector<Shot> shots;
    while (const std::optional<std::string> text = arguments.TakeOption("--shot"))
        shots.push_back(ParseShot(*text));
    // The night only plays forward, so the earliest shot must come first. Shots at the same time
    // keep the order in which they were given.
    std::ranges::stable_sort(shots, {}, &Shot::Seconds);
    return shots;
}

NightPlan TakePlan(Engine::CommandLine& arguments) {
    // An option that is not given leaves the plan's own default, except for the village, which
    // becomes the first shipped one.
    NightPlan plan;
    const std::optional<std::string> village = arguments.TakeOption("--village");
    plan.Village = village ? &VillageNamed(*village) : ShippedData().Villages.First();
    plan.Night = arguments.TakeInt("--night", 1, LatestNight).value_or(plan.Night);
    plan.Seed = arguments.TakeInt("--seed", INT_MIN, INT_MAX).value_or(plan.Seed);
    if (const std::optional<std::string> name = arguments.TakeOption("--pilot")) {
        const std::optional<Pilot> pilot = Engine::ParseEnum<Pilot>(*name);
        if (!pilot)
            throw UsageError(fmt::format("--pilot takes {}, not '{}'", fmt::join(EnumNames(Pilot()), "|"), *name));
        plan.Pilot = *pilot;
    }
    return plan;
}

}

void Commands::Night(Engine::CommandLine& arguments) {
    const NightPlan plan = TakePlan(arguments);
    const std::vector<Shot> shots = TakeShots(arguments);
    const std::optional<std::string> frames = arguments.TakeOption("--frames");
    const Pacing pacing = frames ? ParsePacing(*frames) : Pacing();
    const std::optional<std::filesystem::path> wave = arguments.TakeOption("--audio");
    arguments.Finish();

    // The audio buffer has 0 frames unless --audio is given. The jitter takes the plan's seed, so
    // that the same seed asks for the same jitter.
    PilotedNight night(plan, {.AudioBufferFrames = wave ? SoundCardFrames : 0}, [&](Engine::HeadlessHost& host) {
        host.SetFrameSeconds(pacing.Frame);
        if (pacing.Jitter > 0)
            host.SetFrameJitter(pacing.Jitter, plan.Seed);
    });
    for (const Shot& shot : shots) {
        night.PlayUntil(shot.Seconds);
        night.Game().Host().Screenshot(night.Game().Scene()).SavePng(shot.File);
    }
    night.PlayUntil(Engine::Infinity);
    // Read before Finish, so that nothing Finish does can count toward the length.
    const float seconds = night.Seconds();
    const Run::NightResult result = night.Finish();

    PrintReport([&](Engine::JsonMapper& json) {
        Put(json, "outcome", result.Outcome());
        Put(json, "housesStanding", result.HousesStanding());
        Put(json, "housesTotal", result.HousesTotal());
        Put(json, "enemiesDispelled", result.EnemiesDispelled());
        Put(json, "perfectSpins", result.PerfectSpins());
        Put(json, "cowries", result.Cowries());
        Put(json, "seconds", Rounded(seconds, 2));
        if (wave)
            Put(json, "steps", ReportSteps(night.Game()));
    });
    if (wave)
        Engine::AudioClip{"", night.Game().Host().AudioOutput()}.SaveWave(*wave);
}

}
