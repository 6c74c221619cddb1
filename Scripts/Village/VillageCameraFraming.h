#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {
class Camera;
}

namespace Kovalune::Village {

class VillageRuntime;

/// Fits the camera on its object to every village that is built. While disabled it leaves the camera to others;
/// enabling it frames the current village at once.
class VillageCameraFraming final : public Engine::Component {
public:
    /// With no village given, it follows the scene's.
    explicit VillageCameraFraming(VillageRuntime* village = nullptr);

    void Frame(const VillageRuntime& village);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Handle<VillageRuntime> _village;
    float _padding = 0.5f;
    float _verticalReserve = 0.16f; // the share of the height left to the interface
    Engine::Handle<Engine::Camera> _camera;
};

}
