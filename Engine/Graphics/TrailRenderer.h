#pragma once

#include "Engine/Base/Color.h"
#include "Engine/Graphics/Drawable.h"

#include <vector>

namespace Engine {

/// A ribbon that the object leaves behind it, and that wears away from its tail.
class TrailRenderer final : public Drawable {
public:
    struct ColorStop {
        float At = 0; ///< 0 at the head, 1 at the tail.
        Engine::Color Color;
    };

    struct Look {
        float Seconds = 1; ///< How long a point lasts, in game time.
        float MinVertexDistance = 0.1f;
        float HeadWidth = 1; ///< In world units.
        float TailWidth = 0;
        std::vector<ColorStop> Colors; ///< In order of `At`; white when there is none.
    };

    explicit TrailRenderer(Look look, Engine::Material material = Engine::Material::Unlit, int order = 0);

    /// On from the start. What was laid stays when it is turned off, and is not joined to what is laid next.
    void SetEmitting(bool emitting) { _emitting = emitting; }

    void LateUpdate() override;
    void Draw(SpriteBatch& batch) const override;

private:
    struct Point {
        Vec2 Position;
        float LaidAt;
        bool StartsStroke;
    };

    void Lay(Vec2 position, float now);
    Vec2 DirectionAt(std::size_t index) const;
    Color ColorAt(float along) const;

    Look _look;
    std::vector<Point> _points; // oldest first
    bool _emitting = true;
    bool _wasEmitting = false;
};

}
