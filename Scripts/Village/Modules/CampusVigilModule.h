#pragma once

#include "Scripts/Village/Lamp.h"
#include "Scripts/Village/VillageModuleBase.h"

#include <vector>

namespace Kovalune::Village {

/// Students keep watch: a lamp that stays out for a few seconds is relit, unless its house has been taken.
class CampusVigilModule final : public VillageModuleBase {
public:
    void Map(Engine::JsonMapper& json) override;
    void Update() override;
    void OnNightEnded() override;

private:
    void OnActivated() override;
    void HandleLampChanged(Lamp& lamp, LampState state);

    float _relightSeconds = 7;
    std::vector<float> _relightAt; // game time, for each house; infinity while nobody is on the way
};

}
