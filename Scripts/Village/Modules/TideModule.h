#pragma once

#include "Scripts/Village/VillageModuleBase.h"

namespace Engine {
class BoxCollider;
}

namespace Kovalune::Village {

/// The water rises and falls in a slow cycle, and drives the guardian up the shore.
class TideModule final : public VillageModuleBase {
public:
    /// From 0, low tide, to 1.
    float Level() const { return _level; }

    void Map(Engine::JsonMapper& json) override;
    void Update() override;

private:
    void OnActivated() override;
    void Place();

    float _tideRise = 2.6f; // world units
    float _periodSeconds = 36;
    Engine::BoxCollider* _band = nullptr;
    float _start = 0; // game time
    float _level = 0;
};

}
