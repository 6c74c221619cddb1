/*
 * Keeps a night's final counts and works out its reward once, in the constructor.
 */
#include "Scripts/Run/NightResult.h"

#include "Engine/Base/Maths.h"

namespace Kovalune::Run {

namespace {

constexpr int CowriesPerHouse = 10;
constexpr int CowriesPerEnemy = 2;

}

NightResult::NightResult(NightOutcome outcome, int housesStanding, int housesTotal, int enemiesDispelled,
                         int perfectSpins, int perfectCowries, float cowrieMultiplier)
    : _outcome(outcome), _housesStanding(housesStanding), _housesTotal(housesTotal),
      _enemiesDispelled(enemiesDispelled), _perfectSpins(perfectSpins) {
    // An abandoned night keeps its counts, but its cowries stay at 0.
    if (outcome == NightOutcome::Abandoned)
        return;
    // With 3 houses, 12 enemies and 4 perfect spins paid 5 each, this is 30 + 24 + 20 = 74, and a
    // multiplier of 1.5 makes 111.
    const int earned =
        housesStanding * CowriesPerHouse + enemiesDispelled * CowriesPerEnemy + perfectSpins * perfectCowries;
    _cowries = Engine::RoundToInt(static_cast<float>(earned) * cowrieMultiplier);
}

}
