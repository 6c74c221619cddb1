#pragma once

#include "Scripts/Village/VillageModuleBase.h"

namespace Engine {
class SpriteRenderer;
}

namespace Kovalune::Village {

/// The shrine of Dankoli, on the plaza. The night's first dash into it grants a wish, drawn at random.
class ShrineModule final : public VillageModuleBase {
public:
    /// Carries the wish's text.
    Engine::Event<std::string_view> OnWishGranted;

    void Map(Engine::JsonMapper& json) override;
    void Update() override;

private:
    void OnActivated() override;
    void Grant();

    /// Makes one wish come true, and gives its text.
    std::string_view Fulfil(int wish);

    float _radius = 1.1f;
    bool _used = false;
    Engine::SpriteRenderer* _halo = nullptr;
};

}
