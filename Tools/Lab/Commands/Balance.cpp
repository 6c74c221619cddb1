/*
 * Plays whole nights with pilots over many seeds, and reports for each village, night and pilot
 * how often the night was held and what was kept or earned. The list of figures is laid out first,
 * then filled in parallel, and averaged only when the report is written. Nothing is added to the
 * list while it is being filled, so each task can write to its own figure without a lock.
 */
#include "Scripts/Core/SoundBank.h"
#include "Scripts/Run/Progress/Calendars.h"
#include "Tools/Lab/Commands/Commands.h"
#include "Tools/Lab/Commands/Report.h"
#include "Tools/Lab/PilotedNight.h"

#include <tbb/global_control.h>
#include <tbb/info.h>
#include <tbb/parallel_for.h>

#include <atomic>
#include <set>

namespace Kovalune::Lab {

using Village::VillageDefinition;

namespace {

constexpr int UsualSeeds = 20;

/// One night of one village, played by one pilot over many seeds.
struct Figure {
    NightPlan Plan;
    std::vector<std::optional<Run::NightResult>> Results; ///< By seed, from 1.

    // Needs `Measure` to have filled every slot, since each result is dereferenced and the sum is
    // divided by their number. A yes-or-no measure comes out as a share: 13 nights held out of 20
    // give 0.65.
    template <typename Measure>
    double Mean(Measure measure, int decimals) const {
        double sum = 0;
        for (const auto& result : Results)
            sum += std::invoke(measure, *result);
        return Rounded(sum / static_cast<double>(Results.size()), decimals);
    }

    void Map(Engine::JsonMapper& json) {
        const auto housesKept = [](const Run::NightResult& result) {
            return static_cast<double>(result.HousesStanding()) / result.HousesTotal();
        };
        Put(json, "village", Plan.Village->FrenchName);
        json("night", Plan.Night);
        json("pilot", Plan.Pilot);
        Put(json, "held", Mean(&Run::NightResult::Survived, 2));
        Put(json, "housesKept", Mean(housesKept, 2));
        Put(json, "enemiesDispelled", Mean(&Run::NightResult::EnemiesDispelled, 0));
        Put(json, "cowries", Mean(&Run::NightResult::Cowries, 0));
    }
};

// Keeps the village's address, so the village must outlive the figures. The set drops a repeated
// night: a village of 7 nights gets 5 figures, and a village of a single night gets 3.
void AddFigures(std::vector<Figure>& figures, const VillageDefinition& village) {
    // The daily night may fall in any village: doing nothing must not be enough to hold it.
    figures.push_back({{.Village = &village, .Night = Run::Progress::DailyNight::NightNumber, .Pilot = Pilot::Idle}});
    for (const Pilot pilot : {Pilot::Auto, Pilot::Skilled})
        for (const int night : std::set{1, village.NightsToComplete})
            figures.push_back({{.Village = &village, .Night = night, .Pilot = pilot}});
}

void Measure(Figure& figure, int seeds) {
    // Sized before the loop, so that each task writes only its own slot and the vector never
    // moves. The seed comes from the index, not from the thread: slot 0 holds seed 1.
    figure.Results.resize(seeds);
    tbb::parallel_for(0, seeds, [&](int index) {
        NightPlan plan = figure.Plan;
        plan.Seed = index + 1;
        figure.Results[index] = PilotedNight(plan).Finish();
    });
}

}

void Commands::Balance(Engine::CommandLine& arguments) {
    const int seeds = arguments.TakeInt("--seeds", 1, 10'000).value_or(UsualSeeds);
    const int threads = arguments.TakeInt("--threads", 1, 256).value_or(tbb::info::default_concurrency());
    std::vector<Figure> figures;
    while (const std::optional<std::string> name = arguments.TakeOption("--village"))
        AddFigures(figures, VillageNamed(*name));
    arguments.Finish();
    if (figures.empty())
        for (const VillageDefinition& village : ShippedData().Villages.Villages())
            AddFigures(figures, village);

    // Box2D fills its shared tables on first use, without a lock, and so does the game its synthesised sounds: one
    // night is played alone first, and every sound made.
    PilotedNight({.Village = ShippedData().Villages.First()}).Finish();
    for (std::size_t id = 0; id < Core::SoundCount; ++id)
        Core::SoundBank::Synthesize(static_cast<Core::SoundId>(id));

    // The limit lasts as long as this object does, and covers the loop over the figures as well as
    // the loops over seeds nested in it.
    const tbb::global_control limit(tbb::global_control::max_allowed_parallelism, threads);
    // Figures may finish in any order, so progress is numbered by this count and not by index. The
    // report keeps the order of the list.
    std::atomic<int> done = 0;
    tbb::parallel_for(std::size_t{0}, figures.size(), [&](std::size_t index) {
        Measure(figures[index], seeds);
        const NightPlan& plan = figures[index].Plan;
        fmt::print(stderr, "[{}/{}] {}, night {}, {}\n", ++done, figures.size(), plan.Village->FrenchName, plan.Night,
                   Engine::NameOf(plan.Pilot));
    });
    PrintReport([&](Engine::JsonMapper& json) {
        Put(json, "seeds", seeds);
        json("figures", figures);
    });
}

}
