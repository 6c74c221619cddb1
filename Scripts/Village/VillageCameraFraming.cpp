/*
 * Sizes and centres an orthographic camera so that the village fits the screen. While enabled it
 * reframes on each build, and it frames an already built village at once, since that event has
 * passed.
 */
#include "Scripts/Village/VillageCameraFraming.h"

#include "Engine/Graphics/Camera.h"
#include "Engine/Scene/Scene.h"
#include "Scripts/Village/VillageRuntime.h"

namespace Kovalune::Village {

using namespace Engine;

namespace {

/// Houses and landmarks rise above their footprint.
constexpr float TopOverhang = 1.6f;

constexpr float PortraitAspect = 9.0f / 16;

}

VillageCameraFraming::VillageCameraFraming(VillageRuntime* village) : _village(village) {}

void VillageCameraFraming::OnCreate() {
    _camera = Object().FindOrAdd<Camera>();
    if (!_village)
        _village = Scene().Find<VillageRuntime>();
}

void VillageCameraFraming::OnEnable() {
    if (!_village)
        return;
    _village->OnBuilt.Subscribe(*this, &VillageCameraFraming::Frame);
    if (_village->IsBuilt())
        Frame(*_village);
}

void VillageCameraFraming::OnDisable() {
    if (_village)
        _village->OnBuilt.Unsubscribe(*this);
}

void VillageCameraFraming::Frame(const VillageRuntime& village) {
    const Rect& bounds = village.Layout().Bounds();
    const Vec2 half = Vec2(bounds.Width, bounds.Height + TopOverhang) / 2.0f;
    const float aspect = _camera->Aspect() > 0 ? _camera->Aspect() : PortraitAspect;
    // The size is half the height of the view, so the width is divided by the aspect, and the
    // larger need wins. A reserve of 0.2 would turn a half height of 6 into 7.5.
    _camera->SetOrthographicSize(std::max((half.x + _padding) / aspect, (half.y + _padding) / (1 - _verticalReserve)));
    Object().SetPosition(bounds.Min() + half);
}

}
