#include "Scripts/Village/Modules/SweepHazardModule.h"

#include "Engine/Base/Json.h"
#include "Scripts/Core/DepthSort.h"
#include "Scripts/Core/Palette.h"
#include "Scripts/Core/ProceduralSprites.h"
#include "Scripts/Guardian/GuardianController.h"
#include "Scripts/Village/AddSprite.h"
#include "Scripts/Village/VillageAssembly.h"
#include "Scripts/Village/VillageRuntime.h"

namespace Kovalune::Village {

using namespace Engine;
using namespace Core;

namespace {

constexpr float FirstDelay = 10;
constexpr float ShortestDelay = 6;
constexpr float HastePerNight = 0.8f; // seconds off the delay

constexpr float BandOverrun = 4;
constexpr float RunUp = 2;
constexpr float PushSpeed = 16;
constexpr Color TrackColor = Palette::Ground * 1.3f;
constexpr float AlarmOpacity = 0.6f; // over painted ground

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
    json("frames", _frames);
    json("returnFrames", _returnFrames);
    json("frameRate", _frameRate);
    json("track", _track);
}

void SweepHazardModule::OnActivated() {
    const VillageLayout& layout = Village().Layout();
    const Vec2 center = OnTrack({OnTrack(layout.Bounds().Center()).x, OnTrack(layout.Plaza()).y});
    _band = &AddSprite(Object(), "Bande", ProceduralSprites::Square(), center,
                       IsPainted() ? MaterialLibrary::Unlit : MaterialLibrary::Lit, DepthSort::GroundDecal + 6,
                       BandColor(0));
    const Vec2 covered = layout.Bounds().Grown(BandOverrun).Size();
    const float span = _horizontal ? covered.x : std::max(covered.y, covered.x / TallestScreen);
    _band->Object().SetLocalScale(OnTrack({span, _bandWidth}));
    if (_track) {
        SpriteRenderer& track = AddSprite(Object(), "Voie", _track, center, MaterialLibrary::Lit, DepthSort::Ground);
        track.SetTiledSize({span, _track->Size().y});
        track.Object().SetRotation(_horizontal ? 0 : 90);
    }

    _vehicle = &AddSprite(Object(), "Véhicule", ProceduralSprites::Square(), center, MaterialLibrary::Unlit,
                          DepthSort::Flying - 1, VehicleColor());
    if (!IsPainted())
        _vehicle->Object().SetLocalScale(OnTrack({_length, 0.9f * _bandWidth}));
    _vehicle->SetEnabled(false);
    ScheduleNext(FirstDelay);
}

Color SweepHazardModule::VehicleColor() const {
    return _color == Color::White() ? Palette::ClothRed : _color;
}

Color SweepHazardModule::BandColor(float alarm) const {
    return IsPainted() ? VehicleColor().WithAlpha(AlarmOpacity * alarm * alarm)
                       : Lerp(TrackColor, VehicleColor(), alarm);
}

void SweepHazardModule::ScheduleNext(float delay) {
    _nextAt = Time().Now() + std::max(delay, ShortestDelay);
    _warned = false;
}

void SweepHazardModule::Update() {
    if (_sweeping) {
        Sweep();
        return;
    }
    if (Time().Now() >= _nextAt - _warningSeconds)
        Warn();
    if (Time().Now() >= _nextAt)
        StartSweep();
}

void SweepHazardModule::Warn() {
    if (!std::exchange(_warned, true))
        Announce(_warningText, true);
    const float blink = 0.5f + 0.2f * std::sin(40 * Time().Now());
    _band->SetColor(BandColor(blink));
}

void SweepHazardModule::StartSweep() {
    _sweeping = true;
    _progress = 0;
    _direction = -_direction;
    PlaceVehicle();
    _vehicle->SetEnabled(true);
    _band->SetColor(BandColor(0));
}

float SweepHazardModule::RunLength() const {
    return OnTrack(Village().Layout().Bounds().Size()).x + 2 * (_length + RunUp);
}

void SweepHazardModule::PlaceVehicle() {
    const float along = _direction * (Clamp01(_progress) - 0.5f) * RunLength();
    _vehicle->Object().SetPosition(_band->Object().Position() + OnTrack({along, 0}));
    if (IsPainted())
        Animate();
}

void SweepHazardModule::Animate() {
    const bool returning = _direction < 0;
    const bool mirrored = returning && _returnFrames.empty();
    const auto& frames = returning && !mirrored ? _returnFrames : _frames;
    _vehicle->SetSprite(frames[static_cast<std::size_t>(FloorToInt(Time().Now() * _frameRate)) % frames.size()]);
    _vehicle->SetFlipX(mirrored && _horizontal);
    _vehicle->SetFlipY(mirrored && !_horizontal);

    // A tall screen shows both ends of a run from north to south.
    const float fromEnd = std::min(_progress, 1 - _progress) * RunLength();
    _vehicle->SetColor(Color::White().WithAlpha(Clamp01(fromEnd / RunUp)));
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
    ScheduleNext(Chance().Range(_minIntervalSeconds, _maxIntervalSeconds) -
                 HastePerNight * static_cast<float>(std::max(0, NightNumber() - 1)));
}

void SweepHazardModule::Strike() {
    const Vec2 vehicle = _vehicle->Object().Position();
    const Rect hitBox = Rect::Around(vehicle, OnTrack({_length, _bandWidth}));
    Village().DispelActors([&](Vec2 actor) { return hitBox.Contains(actor); });

    auto& guardian = Guardian();
    if (guardian.IsStunned() || !hitBox.Grown(guardian.BodyRadius()).Contains(guardian.Position()))
        return;
    const float across = OnTrack(guardian.Position() - vehicle).y;
    guardian.Push(OnTrack({0, across >= 0 ? PushSpeed : -PushSpeed}));
    guardian.Stun(_stunSeconds);
}

}
