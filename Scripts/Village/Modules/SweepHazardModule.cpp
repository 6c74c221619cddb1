/*
 * Runs a vehicle along a band through the village, after a warning, and strikes what it meets. The
 * module passes from waiting to warning to sweeping, and the end of a sweep schedules the next.
 * Positions and sizes are worked out with x along the track and y across it, and OnTrack converts
 * both ways, so the same code serves both orientations. The band stays in place and is the origin
 * from which the vehicle is placed.
 */
#include "Scripts/Village/Modules/SweepHazardModule.h"

#include "Engine/Base/Json.h"
#include "Scripts/Core/DepthSort.h"
#include "Scripts/Core/Palette.h"
#include "Scripts/Core/ProceduralSprites.h"
#include "Scripts/Guardian/GuardianController.h"
#include "Scripts/Village/AddSprite.h"
#include "Scripts/Village/VillageRuntime.h"

namespace Kovalune::Village {

using namespace Engine;
using namespace Core;

namespace {

constexpr float FirstDelay = 10;
constexpr float ShortestDelay = 6;
constexpr float HastePerNight = 0.8f; // seconds off the delay

constexpr float BandOverrun = 8; // beyond the bounds, both ends together
constexpr float RunUp = 2;
constexpr float PushSpeed = 16;
constexpr Color BandColor = Palette::Ground * 1.3f;

/// White in a template stands for the red of the cloth.
Color VehicleColor(Color color) {
    // Compares squared differences, so rounding doesn't matter. Alpha counts too: a translucent
    // white is kept as it is.
    const auto off = [](float channel) { return (channel - 1) * (channel - 1); };
    return off(color.R) + off(color.G) + off(color.B) + off(color.A) < 1e-10f ? Palette::ClothRed : color;
}

}

void SweepHazardModule::Map(JsonMapper& json) {
    json("horizontal", _horizontal);
    json("bandWidth", _bandWidth);
    json("length", _length);
    json("speed", _speed);
    json("minIntervalSeconds", _minIntervalSeconds);
    json("maxIntervalSeconds", _maxIntervalSeconds);
    json("warningSeconds", _warningSeconds);
    json("stunSeconds", _stunSeconds);
    json("color", _color);
    json("warningText", _warningText);
}

void SweepHazardModule::OnActivated() {
    const VillageLayout& layout = Village().Layout();
    // The band is centred on the bounds along the track, and passes through the plaza across it.
    const Vec2 center = OnTrack({OnTrack(layout.Bounds().Center()).x, OnTrack(layout.Plaza()).y});
    _band = &AddSprite(Object(), "Bande", ProceduralSprites::Square(), center, MaterialLibrary::Lit,
                       DepthSort::GroundDecal + 6, BandColor);
    _band->Object().SetLocalScale(OnTrack({OnTrack(layout.Bounds().Size()).x + BandOverrun, _bandWidth}));

    _vehicle = &AddSprite(Object(), "Véhicule", ProceduralSprites::Square(), center, MaterialLibrary::Unlit,
                          DepthSort::Flying - 1, VehicleColor(_color));
    _vehicle->Object().SetLocalScale(OnTrack({_length, 0.9f * _bandWidth}));
    _vehicle->SetEnabled(false);
    ScheduleNext(FirstDelay);
}

void SweepHazardModule::ScheduleNext(float delay) {
    // However late the night, the delay never falls below ShortestDelay.
    _nextAt = Time().Now() + std::max(delay, ShortestDelay);
    _warned = false;
}

void SweepHazardModule::Update() {
    if (_sweeping) {
        Sweep();
        return;
    }
    // Both tests can pass in one frame, so the warning is announced even with no warning time.
    // StartSweep comes second because it restores the band's colour after the last blink.
    if (Time().Now() >= _nextAt - _warningSeconds)
        Warn();
    if (Time().Now() >= _nextAt)
        StartSweep();
}

void SweepHazardModule::Warn() {
    // The text is announced once for each sweep, while the blinking below goes on every frame.
    if (!std::exchange(_warned, true))
        Announce(_warningText, true);
    // Swings between 0.3 and 0.7, so the band never takes on either colour fully.
    const float blink = Clamp01(0.5f + std::sin(40 * Time().Now()) * 0.04f * 5);
    _band->SetColor(Lerp(BandColor, _vehicle->Color(), blink));
}

void SweepHazardModule::StartSweep() {
    _sweeping = true;
    _progress = 0;
    // Each sweep runs the opposite way to the one before.
    _direction = -_direction;
    PlaceVehicle();
    _vehicle->SetEnabled(true);
    _band->SetColor(BandColor);
}

float SweepHazardModule::RunLength() const {
    // Lets the vehicle start and end out of bounds: with a length of 4, its centre starts 4 + 2 =
    // 6 units beyond the edge and its front 4 units beyond.
    return OnTrack(Village().Layout().Bounds().Size()).x + 2 * (_length + RunUp);
}

void SweepHazardModule::PlaceVehicle() {
    // Progress 0, 0.5 and 1 give half a run behind the band's centre, the centre itself and half a
    // run past it. The clamp holds the vehicle at the end when the last frame overshoots.
    const float along = _direction * (Clamp01(_progress) - 0.5f) * RunLength();
    _vehicle->Object().SetPosition(_band->Object().Position() + OnTrack({along, 0}));
}

void SweepHazardModule::Sweep() {
    _progress += _speed * Time().Delta() / RunLength();
    PlaceVehicle();
    Strike();
    if (_progress < 1)
        return;
    _sweeping = false;
    _vehicle->SetEnabled(false);
    OnSwept.Raise();
    // Night 1 takes nothing off, and night 3 takes off 1.6 seconds.
    ScheduleNext(Chance().Range(_minIntervalSeconds, _maxIntervalSeconds) -
                 HastePerNight * static_cast<float>(std::max(0, NightNumber() - 1)));
}

void SweepHazardModule::Strike() {
    const Vec2 vehicle = _vehicle->Object().Position();
    const Rect hitBox = Rect::Around(vehicle, OnTrack({_length, _bandWidth}));
    Village().DispelActors([&](Vec2 actor) { return hitBox.Contains(actor); });

    auto& guardian = Guardian();
    // The stun set below also keeps the same sweep from pushing the guardian again on the next
    // frame.
    if (guardian.IsStunned() || !hitBox.Grown(guardian.BodyRadius()).Contains(guardian.Position()))
        return;
    // The guardian is thrown sideways, towards the side of the vehicle's middle line it is on;
    // exactly on the line counts as the positive side.
    const float across = OnTrack(guardian.Position() - vehicle).y;
    guardian.Push(OnTrack({0, across >= 0 ? PushSpeed : -PushSpeed}));
    guardian.Stun(_stunSeconds);
}

}
