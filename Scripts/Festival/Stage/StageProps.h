#pragma once

#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Scene/Scene.h"
#include "Scripts/Core/MaterialLibrary.h"

namespace Kovalune::Festival {

/// Makes the stage's sprites, under one object. They last as long as it does.
class StageProps {
public:
    explicit StageProps(Engine::Object& root) : _root(&root) {}

    Engine::Object& Root() const { return *_root; }
    Engine::Random& Chance() const { return _root->Scene().Chance(); }

    /// The game's time, for what sways and flickers whatever the act.
    float Now() const { return _root->Scene().Time().Now(); }

    Engine::SpriteRenderer& Add(std::string name, const Engine::Sprite* sprite, Engine::Vec2 position, float scale,
                                int order, Engine::Color color = {}) const {
        Engine::Object& object = _root->CreateChild(std::move(name)).SetLocalPosition(position).SetLocalScale(scale);
        return object.Add<Engine::SpriteRenderer>(sprite, Core::MaterialLibrary::Unlit, order, color);
    }

    /// For props that move together.
    StageProps Group(std::string name) const { return StageProps(_root->CreateChild(std::move(name))); }

    static void Fade(Engine::SpriteRenderer& renderer, float alpha) {
        constexpr float Faintest = 0.004f;
        renderer.SetColor(renderer.Color().WithAlpha(alpha));
        renderer.SetEnabled(alpha > Faintest);
    }

private:
    Engine::Object* _root;
};

}
