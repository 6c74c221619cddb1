/*
 * Sets each tracked sprite's draw order from its object's height plus the sprite's own offset.
 */
#include "Scripts/Core/YSorted.h"

#include "Engine/Scene/Object.h"
#include "Scripts/Core/DepthSort.h"

namespace Kovalune::Core {

void YSorted::Track(Engine::SpriteRenderer& renderer, int offset) {
    _layers.push_back({renderer, offset});
    renderer.SetOrder(DepthSort::Order(Object().Position().y, offset));
}

void YSorted::LateUpdate() {
    const int base = DepthSort::Order(Object().Position().y);
    // A renderer that no longer exists is skipped, and its entry stays in the list.
    for (const Layer& layer : _layers)
        if (layer.Renderer)
            layer.Renderer->SetOrder(base + layer.Offset);
}

}
