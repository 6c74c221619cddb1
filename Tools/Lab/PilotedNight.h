#pragma once

#include "Tools/Lab/HeadlessGame.h"
#include "Tools/Lab/Pilots/Pilot.h"

namespace Kovalune::Lab {

/// Which night is played, and by whom. The same plan always gives the same night.
struct NightPlan {
    const Village::VillageDefinition* Village = nullptr; ///< One of the shipped data's.
    int Night = 1;
    int Seed = 1; ///< The season's, the unseeded random source's and the pilot's.
    Lab::Pilot Pilot = Lab::Pilot::Skilled;
};

/// One night of the real game, from dusk, with a pilot at the controls. The player has the default guardian, and one
/// talisman for each earlier night: the first that the veillée offered, of those owned from the start.
class PilotedNight : public Engine::Owner {
public:
    /// `prepare` is called before the game's first frame.
    explicit PilotedNight(const NightPlan& plan, Engine::HeadlessSettings host = {},
                          const std::function<void(Engine::HeadlessHost&)>& prepare = {});

    HeadlessGame& Game() { return _game; }

    /// Since dusk. It stops when the outcome is decided.
    float Seconds() const;
    bool IsRunning() const;

    /// Plays up to that many seconds after dusk, or until the outcome is decided.
    void PlayUntil(float seconds);

    /// Plays the rest of the night, and its ending.
    Run::NightResult Finish();

private:
    HeadlessGame _game;
    std::optional<Run::NightResult> _result;
};

/// The shipped village of that French name. Throws a `UsageError` that lists the known ones.
const Village::VillageDefinition& VillageNamed(std::string_view name);

}
