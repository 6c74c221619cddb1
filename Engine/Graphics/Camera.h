#pragma once

#include "Engine/Base/Color.h"
#include "Engine/Base/Rect.h"
#include "Engine/Scene/Component.h"

namespace Engine {

/// Shows the world around its object, upright, on the whole screen. While it is disabled the world is not drawn, but
/// it still converts points. Screen points are in pixels from the bottom-left corner.
class Camera final : public Component {
public:
    explicit Camera(float orthographicSize = 5, Color background = Color::Black())
        : _orthographicSize(orthographicSize), _background(background) {}

    /// The one that is drawn: the scene's oldest, enabled or not. Null when there is none.
    static Camera* Main(Engine::Scene& scene);

    /// Half the height of the view, in world units.
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }

    Color Background() const { return _background; }
    void SetBackground(Color color) { _background = color; }

    /// Moves the view away from the object, in world units: a shake that leaves the framing alone.
    void SetViewOffset(Vec2 offset) { _viewOffset = offset; }

    /// The screen's width over its height.
    float Aspect() const;
    /// The part of the world that is on the screen.
    Rect View() const;

    Vec2 ScreenToWorld(Vec2 screenPoint) const;
    Vec2 WorldToScreen(Vec2 worldPoint) const;

    void OnCreate() override;

private:
    float _orthographicSize;
    Color _background;
    Vec2 _viewOffset{};
};

}
