#pragma once

#include "Scripts/Village/VillageModuleBase.h"

namespace Engine {
class SpriteRenderer;
}

namespace Kovalune::Village {

/// The harmattan: waves of dust veil the village, then clear.
class VisibilityModule final : public VillageModuleBase {
public:
    void Map(Engine::JsonMapper& json) override;
    void Update() override;

private:
    void OnActivated() override;
    float Opacity() const;

    float _maxOpacity = 0.72f;
    float _waveSeconds = 14;
    float _clearSeconds = 9;
    float _rampSeconds = 2.5f;
    Engine::SpriteRenderer* _veil = nullptr;
    float _cycleStart = 0; // game time
    float _noiseSeed = 0;
    bool _veiled = false;
};

}
