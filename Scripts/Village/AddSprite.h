#pragma once

#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Scene/Object.h"
#include "Scripts/Core/MaterialLibrary.h"

namespace Kovalune::Village {

/// Makes a child of `parent` that shows a sprite at a world position.
inline Engine::SpriteRenderer& AddSprite(Engine::Object& parent, std::string name, const Engine::Sprite* sprite,
                                         Engine::Vec2 position, Engine::Material material, int order,
                                         Engine::Color color = {}) {
    return parent.CreateChild(std::move(name))
        .SetPosition(position)
        .Add<Engine::SpriteRenderer>(sprite, material, order, color);
}

}
