#pragma once

#include "Engine/Base/Enum.h"

#include <array>

namespace Kovalune::Run {

enum class NightOutcome {
    Survived,    ///< The clock reached dawn.
    Fallen,      ///< The guardian lost its last cord.
    VillageLost, ///< No house was left standing.
    Abandoned,   ///< The player left the night.
};

/// Night reports carry these names.
constexpr auto EnumNames(NightOutcome) {
    return std::array{"Survived", "Fallen", "VillageLost", "Abandoned"};
}

/// What a night ends with.
class NightResult {
public:
    /// `perfectCowries` is what the village pays for a perfect spin.
    NightResult(NightOutcome outcome, int housesStanding, int housesTotal, int enemiesDispelled, int perfectSpins,
                int perfectCowries, float cowrieMultiplier);

    NightOutcome Outcome() const { return _outcome; }
    int HousesStanding() const { return _housesStanding; }
    int HousesTotal() const { return _housesTotal; }
    int EnemiesDispelled() const { return _enemiesDispelled; }
    int PerfectSpins() const { return _perfectSpins; }
    /// The night's reward. A lost night pays too; an abandoned one does not.
    int Cowries() const { return _cowries; }
    bool Survived() const { return _outcome == NightOutcome::Survived; }

private:
    NightOutcome _outcome;
    int _housesStanding;
    int _housesTotal;
    int _enemiesDispelled;
    int _perfectSpins;
    int _cowries = 0;
};

}
