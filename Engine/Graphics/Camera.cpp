/*
 * Converts between screen pixels and world units through one rectangle, the view, which is worked
 * out anew on each call from the object's position, the offset and the screen's shape.
 */
#include "Engine/Graphics/Camera.h"

#include "Engine/Graphics/Roster.h"
#include "Engine/Host/Host.h"
#include "Engine/Scene/Scene.h"

namespace Engine {

Camera* Camera::Main(Engine::Scene& scene) {
    return scene.System<Roster<Camera>>().First();
}

float Camera::Aspect() const {
    const Vec2 screen = Host().ScreenSize();
    return screen.x / screen.y;
}

Rect Camera::View() const {
    // With a size of 5 on a 1920 by 1080 screen, the view is 10 units high and about 17.8 wide.
    return Rect::Around(Object().Position() + _viewOffset, Vec2(Aspect(), 1) * (2 * _orthographicSize));
}

Vec2 Camera::ScreenToWorld(Vec2 screenPoint) const {
    const Rect view = View();
    return view.Min() + screenPoint / Host().ScreenSize() * view.Size();
}

Vec2 Camera::WorldToScreen(Vec2 worldPoint) const {
    const Rect view = View();
    return (worldPoint - view.Min()) / view.Size() * Host().ScreenSize();
}

void Camera::OnCreate() {
    Scene().System<Roster<Camera>>().Add(*this);
}

}
