/*
 * Plays one planned night, from a profile made to measure through to its result. The profile
 * carries a season already advanced to the planned night, and lives in a memory store, so no saved
 * file is involved. The constructor opens the game, listens for the end of the night, starts the
 * village and hands over to a pilot. After that the caller plays on in steps or straight to the
 * finish. The plan's seed feeds the season, the host's chance and the pilot alike, which ties the
 * whole run to one number.
 */
#include "Tools/Lab/PilotedNight.h"

#include "Engine/Base/CommandLine.h"
#include "Scripts/Run/Bo/BoDraft.h"
#include "Scripts/Run/NightClock.h"
#include "Scripts/Run/NightDirector.h"
#include "Scripts/Run/Progress/MemoryProfileStore.h"

namespace Kovalune::Lab {

using namespace Run::Progress;

namespace {

/// A profile whose kept season has come as far as the planned night.
PlayerProfile ProfileFor(const NightPlan& plan) {
    PlayerProfile profile = HeadlessGame::Initiate();
    Season season(*plan.Village, 1, plan.Seed, SeasonKind::Village);
    // One turn for each night already behind the player: from night 1, a plan for night 3 goes
    // round twice and makes two picks. The draw comes after Advance and sees the talismans taken
    // so far, so the order of these steps shapes the result.
    while (season.Night() < plan.Night) {
        season.Advance();
        const auto offer = Run::Bo::BoDraft::Draw(ShippedData().Bo.All(), profile.UnlockedBo, season.TakenBoIds(), 1,
                                                  season.DraftSeed());
        // When the draft has nothing to offer, the night is still closed with an empty pick.
        season.Pick(offer.empty() ? nullptr : offer.front());
    }
    profile.UnlockVillage(plan.Village->FrenchName);
    profile.LastVillage = plan.Village->FrenchName;
    // Saved last, as the season must already hold its final night and all its picks.
    profile.KeepSeason(season.ToSave());
    return profile;
}

HeadlessGame::Options OptionsFor(const NightPlan& plan, Engine::HeadlessSettings host) {
    host.ChanceSeed = plan.Seed;
    return {.Host = std::move(host), .Store = std::make_shared<MemoryProfileStore>(), .Saved = ProfileFor(plan)};
}

}

PilotedNight::PilotedNight(const NightPlan& plan, Engine::HeadlessSettings host,
                           const std::function<void(Engine::HeadlessHost&)>& prepare)
    : _game(OptionsFor(plan, std::move(host))) {
    // Comes before Open because the host can only be set up before the first frame.
    if (prepare)
        prepare(_game.Host());
    _game.Open();
    // Subscribed before the village starts, so that the end of the night cannot be missed.
    _game.Rig().Director.OnNightEnded.Subscribe(*this, [this](const Run::NightResult& result) { _result = result; });
    _game.Flow().PlayVillage(*plan.Village);
    AddPilot(_game, plan.Pilot, plan.Seed);
}

float PilotedNight::Seconds() const {
    return _game.Rig().Clock.Elapsed();
}

bool PilotedNight::IsRunning() const {
    return _game.Rig().Director.IsRunning();
}

void PilotedNight::PlayUntil(float seconds) {
    constexpr double Patience = 10; // seconds beyond what the night has left
    // Also stops when the night ends before the time asked for. The limit is fixed on entry: with
    // 45 seconds left on the clock, it gives up after 55.
    if (!_game.Until([&] { return !IsRunning() || Seconds() >= seconds; }, _game.Rig().Clock.Remaining() + Patience))
        throw std::runtime_error("the night stands still");
}

Run::NightResult PilotedNight::Finish() {
    // No time reaches infinity, so only the end of the night stops this.
    PlayUntil(Engine::Infinity);
    // The night may stop running some frames before its result is announced, hence a second wait.
    if (!_game.Until([this] { return _result.has_value(); }))
        throw std::runtime_error("the night gave no result");
    return *_result;
}

// The reference stays good for the whole process, since it points into the static shipped data. An
// unknown name throws a usage error that lists the known ones.
const Village::VillageDefinition& VillageNamed(std::string_view name) {
    const Village::VillageCatalog& catalog = ShippedData().Villages;
    if (const Village::VillageDefinition* village = catalog.Find(name))
        return *village;
    std::vector<std::string_view> known;
    for (const Village::VillageDefinition& village : catalog.Villages())
        known.push_back(village.FrenchName);
    throw Engine::UsageError(fmt::format("unknown village '{}'; the villages are {}", name, fmt::join(known, ", ")));
}

}
