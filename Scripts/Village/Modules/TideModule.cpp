/*
 * Turns a cosine of the time since activation into a water level from 0 to 1, then fits a band of
 * water to that level. Update sets the level before it calls Place, which moves the collider,
 * raises the village's water to the same height and pushes a guardian standing in it northwards.
 */
#include "Scripts/Village/Modules/TideModule.h"

#include "Engine/Base/Json.h"
#include "Engine/Physics/Collider.h"
#include "Scripts/Guardian/GuardianController.h"
#include "Scripts/Village/VillageRuntime.h"

namespace Kovalune::Village {

using namespace Engine;

namespace {

constexpr float WarningLevel = 0.6f;

/// Up to this level the water only wets the sand.
constexpr float SolidLevel = 0.08f;

constexpr float MinHeight = 0.05f;
constexpr float SideOverrun = 10;
constexpr float PushAcceleration = 60;

}

void TideModule::Map(JsonMapper& json) {
    json("tideRise", _tideRise);
    json("periodSeconds", _periodSeconds);
}

void TideModule::OnActivated() {
    _start = Time().Now();
    _band = &Object().CreateChild("Marée").Add<BoxCollider>(Vec2(1, 1));
    Place();
}

void TideModule::Update() {
    const float previous = _level;
    // Starts at 0 and peaks half a period in: with 36 seconds, 0.5 after 9 and 1 after 18.
    _level = 0.5f - 0.5f * std::cos((Time().Now() - _start) / _periodSeconds * TwoPi);
    if (previous < WarningLevel && _level >= WarningLevel)
        Announce("La marée monte", true);
    Place();
}

void TideModule::Place() {
    const Rect& bounds = Village().Layout().Bounds();
    const float shore = Village().Layout().ShoreLine();
    const float height = std::max(_tideRise * _level, MinHeight);
    const bool solid = _level > SolidLevel;

    _band->Object()
        .SetPosition({bounds.Center().x, shore + height / 2})
        .SetLocalScale({bounds.Width + 2 * SideOverrun, height});
    _band->SetEnabled(solid);
    Village().RaiseWater(height);
    // The body radius counts, so the push begins when the edge of the guardian touches the water.
    if (solid && Guardian().Position().y < shore + height + Guardian().BodyRadius())
        Guardian().Push({0, PushAcceleration * Time().Delta()});
}

}
