#pragma once

#include "Engine/Graphics/SpriteRenderer.h"

#include <string>
#include <vector>

namespace Kovalune::Village {

/// Someone who walks through the village: an object sorted by depth, with a shadow and a body.
struct Figure {
    Engine::Object* Root;
    Engine::SpriteRenderer* Body;
};

/// How a module's figures look: the settings that the allies and the processions share.
struct FigureLook {
    std::vector<const Engine::Sprite*> Frames{};
    float FrameRate = 6;
    float Scale = 1;
    const Engine::Sprite* Shadow = nullptr; ///< With none, a dark blur.

    /// How the module draws its figures.
    struct Style {
        const Engine::Sprite* Placeholder; ///< The body, when there are no frames.
        Engine::Material Material;
        float ShadowAlpha;
        float Size = 1; ///< Multiplies `Scale`.
    };

    Figure Create(Engine::Object& parent, std::string name, const Style& style) const;

    /// The frame that a cursor, counted in frames, has reached. There must be frames.
    const Engine::Sprite* FrameAt(float cursor) const;

    /// Reads its keys among those of the module.
    void Map(Engine::JsonMapper& json);
};

}
