#include "Tools/Lab/Commands/Commands.h"
#include "Tools/Lab/Commands/Report.h"
#include "Tools/Lab/PilotedNight.h"

#include <charconv>
#include <climits>

namespace Kovalune::Lab {

using Engine::UsageError;

namespace {

constexpr int LatestNight = 99;

struct Shot {
    float Seconds = 0; ///< After dusk.
    std::filesystem::path File;
};

Shot ParseShot(std::string_view text) {
    Shot shot;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), shot.Seconds);
    const std::string_view rest = text.substr(end - text.data());
    if (error != std::errc() || !(shot.Seconds >= 0) || rest.size() < 2 || rest.front() != ':')
        throw UsageError(fmt::format("--shot takes SECONDS:FILE.png, not '{}'", text));
    shot.File = rest.substr(1);
    return shot;
}

std::vector<Shot> TakeShots(Engine::CommandLine& arguments) {
    std::vector<Shot> shots;
    while (const std::optional<std::string> text = arguments.TakeOption("--shot"))
        shots.push_back(ParseShot(*text));
    std::ranges::stable_sort(shots, {}, &Shot::Seconds);
    return shots;
}

NightPlan TakePlan(Engine::CommandLine& arguments) {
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
    arguments.Finish();

    PilotedNight night(plan);
    for (const Shot& shot : shots) {
        night.PlayUntil(shot.Seconds);
        night.Game().Host().Screenshot(night.Game().Scene()).SavePng(shot.File);
    }
    night.PlayUntil(Engine::Infinity);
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
    });
}

}
