#pragma once

#include "Engine/Scene/Component.h"

#include <optional>

namespace Engine {
class SpriteRenderer;
}

namespace Kovalune::Run::Training {

/// The pulsing ring on the ground that shows the player where to go. It starts hidden, and takes its whole object.
class TargetMarker final : public Engine::Component {
public:
    /// With no target, the marker is hidden.
    void Show(std::optional<Engine::Vec2> target);

private:
    void OnCreate() override;

    Engine::SpriteRenderer* _ring = nullptr;
};

}
