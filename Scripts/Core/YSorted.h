#pragma once

#include "Engine/Graphics/SpriteRenderer.h"

#include <vector>

namespace Kovalune::Core {

/// Keeps a group of sprites at the depth of its object, wherever that goes.
class YSorted final : public Engine::Component {
public:
    /// Adds a sprite to the group, `offset` orders in front of the object, and puts it in place at once.
    void Track(Engine::SpriteRenderer& renderer, int offset);

private:
    struct Layer {
        Engine::Handle<Engine::SpriteRenderer> Renderer;
        int Offset;
    };

    void LateUpdate() override;

    std::vector<Layer> _layers;
};

}
