#pragma once

#include "Scripts/Village/VillageModuleBase.h"

namespace Kovalune::Village {

/// The drum has an echo: a dash can also be perfect between two beats.
class EchoBeatModule final : public VillageModuleBase {
public:
    void Map(Engine::JsonMapper& json) override;
    void OnNightEnded() override;

private:
    void OnActivated() override;

    int _subdivision = 2; // pulses per beat
};

}
