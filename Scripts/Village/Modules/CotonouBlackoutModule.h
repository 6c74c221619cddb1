#pragma once

#include "Scripts/Village/VillageModuleBase.h"

namespace Kovalune::Village {

/// Power cuts: now and then every lamp in one half of the village starts to flicker.
class CotonouBlackoutModule final : public VillageModuleBase {
public:
    /// Carries how many lamps the cut reached, even none.
    Engine::Event<int> OnBlackout;

    void Map(Engine::JsonMapper& json) override;
    void Update() override;

private:
    void OnActivated() override;
    int CutDistrict();

    float _minIntervalSeconds = 22;
    float _maxIntervalSeconds = 36;
    float _firstDelaySeconds = 18;
    float _secondsPerNight = 1.5f;    // taken off the interval
    float _nextAt = Engine::Infinity; // game time
};

}
