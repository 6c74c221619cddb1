#pragma once

#include "Scripts/Village/VillageModuleBase.h"

#include <vector>

namespace Engine {
class SpriteRenderer;
}

namespace Kovalune::Village {

/// A row of acadjas above the shore. Resting in one gives the guardian a cord, once a night.
class RefugeModule final : public VillageModuleBase {
public:
    void Map(Engine::JsonMapper& json) override;
    void Update() override;

private:
    struct Refuge {
        Engine::SpriteRenderer* Visual;
        Engine::Vec2 Position;
        float Held = 0; ///< Seconds inside without leaving.
        bool Used = false;
    };

    void OnActivated() override;
    void Tick(Refuge& refuge);

    int _count = 3;
    float _radius = 1.1f;
    float _holdSeconds = 2;
    std::vector<Refuge> _refuges;
};

}
