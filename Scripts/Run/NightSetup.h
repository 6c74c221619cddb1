#pragma once

#include "Engine/Base/Random.h"
#include "Scripts/Guardian/GuardianTraits.h"
#include "Scripts/Run/Bo/BoLoadout.h"

namespace Kovalune::Village {
struct VillageDefinition;
}

namespace Kovalune::Run {

/// The seed of one night in a run of nights.
constexpr int SeedForNight(int baseSeed, int nightNumber) {
    return baseSeed ^ Engine::WrappingMultiply(nightNumber, 7919);
}

/// What a night is started with.
class NightSetup {
public:
    /// The village must outlive the night. A night number below 1 counts as 1.
    NightSetup(const Village::VillageDefinition* village, int nightNumber, int seed, Bo::BoLoadout loadout = {},
               Guardian::GuardianTraits traits = {}, bool isPractice = false)
        : _village(village), _nightNumber(std::max(1, nightNumber)), _seed(seed), _loadout(loadout), _traits(traits),
          _isPractice(isPractice) {}

    /// Null makes the director refuse the night.
    const Village::VillageDefinition* Village() const { return _village; }
    int NightNumber() const { return _nightNumber; }

    /// Decides the village's layout and the waves.
    int Seed() const { return _seed; }
    const Bo::BoLoadout& Loadout() const { return _loadout; }
    const Guardian::GuardianTraits& Traits() const { return _traits; }
    bool IsPractice() const { return _isPractice; }

private:
    const Village::VillageDefinition* _village;
    int _nightNumber;
    int _seed;
    Bo::BoLoadout _loadout;
    Guardian::GuardianTraits _traits;
    bool _isPractice;
};

}
