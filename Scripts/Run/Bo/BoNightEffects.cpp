/*
 * Plays out the talismans that act on the village while a night runs. Begin clears the previous
 * night, builds what the loadout calls for and subscribes to the guardian's dashes. From then on
 * Update slows and dispels enemies frame by frame, while HandleDash reacts to single dashes and
 * tells UpdateTrail, through _trailUntil, how long to lay the trail. End takes it all down again,
 * and also runs when the component is destroyed.
 */
#include "Scripts/Run/Bo/BoNightEffects.h"

#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Graphics/TrailRenderer.h"
#include "Scripts/Core/DepthSort.h"
#include "Scripts/Core/MaterialLibrary.h"
#include "Scripts/Core/Palette.h"
#include "Scripts/Core/ProceduralSprites.h"
#include "Scripts/Guardian/GuardianController.h"
#include "Scripts/Village/AddSprite.h"
#include "Scripts/Village/House.h"
#include "Scripts/Village/INightActor.h"
#include "Scripts/Village/VillageRuntime.h"

#include <algorithm>

namespace Kovalune::Run::Bo {

using namespace Core;
using Engine::Vec2;
using Guardian::SpinTiming;
using Village::INightActor;

namespace {

constexpr float CrossroadsRadius = 3;
constexpr float CrossroadsSlow = 0.45f;
// Can be short, because SlowNearPlaza renews the slow on each Update while an actor stays in
// range.
constexpr float CrossroadsSlowSeconds = 0.2f;
constexpr Vec2 StatueOffset(0, -1.2f);
constexpr Engine::Color StatueWood{0.42f, 0.24f, 0.14f, 1};

constexpr float TrailLifetime = 1;
constexpr float TrailReach = 0.7f;

/// From the start of a dash: the trail also covers the glide that follows it.
constexpr float TrailLayingSeconds = 0.35f;

constexpr float LightningRange = 9;
constexpr int LightningTargets = 2;

constexpr int PerfectsPerHealing = 3;

}

void BoNightEffects::Begin(BoLoadout loadout, Village::VillageRuntime& village,
                           Guardian::GuardianController& guardian) {
    // Must come before the handles are overwritten, or the last night's statue, trail and
    // subscription could no longer be reached to remove them.
    End();
    _loadout = loadout;
    _village = village;
    _guardian = guardian;
    _perfects = 0;
    if (loadout.Has(BoEffect::LegbaCrossroads))
        BuildStatue();
    if (loadout.Has(BoEffect::DanTrail))
        BuildTrail();
    guardian.OnDash.Subscribe(*this, [this](Flick, SpinTiming timing) { HandleDash(timing); });
}

// Begin calls this even on the first night, when no handle is set yet, hence the test before each
// use.
void BoNightEffects::End() {
    if (_guardian)
        _guardian->OnDash.Unsubscribe(*this);
    if (_statue)
        _statue->Destroy();
    if (_trailRenderer)
        _trailRenderer->Destroy();
    _trail.clear();
    _trailUntil = 0;
}

void BoNightEffects::BuildStatue() {
    const Vec2 plaza = _village->Layout().Plaza();
    _statue = Object().CreateChild("Statuette de Legba").SetPosition(plaza + StatueOffset);

    Village::AddSprite(*_statue, "Figure", ProceduralSprites::Statuette(StatueWood), _statue->Position(),
                       MaterialLibrary::Unlit, DepthSort::Order(_statue->Position().y))
        .Object()
        .SetLocalScale(0.9f);
    // The ring is centred on the plaza, not on the statue, because SlowNearPlaza measures from
    // there. Its scale of 2 * 3 = 6 is the diameter of the slowed circle.
    Village::AddSprite(*_statue, "Carrefour", ProceduralSprites::Ring(0.03f), plaza, MaterialLibrary::Unlit,
                       DepthSort::GroundDecal + 3, Palette::ClothRed.WithAlpha(0.35f))
        .Object()
        .SetLocalScale(2 * CrossroadsRadius);
}

void BoNightEffects::BuildTrail() {
    const Engine::TrailRenderer::Look rainbow{.Seconds = TrailLifetime,
                                              .HeadWidth = TrailReach,
                                              .Colors = {{0, Palette::ClothRed.WithAlpha(0.9f)},
                                                         {0.4f, Palette::ClothYellow.WithAlpha(0.54f)},
                                                         {1, Palette::Trance.WithAlpha(0)}}};
    // The renderer sits on the guardian's object, not under this component's, so End has to
    // destroy it separately.
    _trailRenderer =
        _guardian->Object().Add<Engine::TrailRenderer>(rainbow, MaterialLibrary::Unlit, DepthSort::GroundDecal + 10);
    // Stays off until a dash moves _trailUntil past the current time.
    _trailRenderer->SetEmitting(false);
}

void BoNightEffects::Update() {
    if (_statue)
        SlowNearPlaza();
    if (_trailRenderer)
        UpdateTrail();
}

void BoNightEffects::SlowNearPlaza() {
    for (INightActor* actor : _village->Actors())
        if (glm::distance(actor->Position(), _village->Layout().Plaza()) <= CrossroadsRadius)
            actor->Slow(CrossroadsSlow, CrossroadsSlowSeconds);
}

void BoNightEffects::UpdateTrail() {
    const float now = Time().Now();
    _trailRenderer->SetEmitting(now < _trailUntil);
    // No point is laid in a pause, where none would grow old either.
    if ((_guardian->IsDashing() || now < _trailUntil) && (_trail.empty() || now > _trail.back().LaidAt))
        _trail.push_back({_guardian->Position(), now});
    // A dash at 10 s lays points until at least 10.35 s, and each point dispels for one second
    // after it was laid.
    std::erase_if(_trail, [now](const TrailPoint& point) { return now - point.LaidAt > TrailLifetime; });

    // Actors are tested against the laid points, not against the drawn ribbon, so TrailReach sets
    // how far the trail really acts.
    _village->DispelActors([this](Vec2 position) {
        return std::ranges::any_of(_trail, [position](const TrailPoint& point) {
            return glm::distance(point.Position, position) <= TrailReach;
        });
    });
}

// Any dash lays a trail, so that comes before the test for a perfect one.
void BoNightEffects::HandleDash(SpinTiming timing) {
    if (_loadout.Has(BoEffect::DanTrail))
        _trailUntil = Time().Now() + TrailLayingSeconds;
    if (timing != SpinTiming::Perfect)
        return;
    if (_loadout.Has(BoEffect::HeviossoLightning))
        StrikeLightning();
    // The count rises only with SakpataHealing in the loadout, since && stops before the increment
    // otherwise. The 3rd, 6th and 9th perfect dashes heal.
    if (_loadout.Has(BoEffect::SakpataHealing) && ++_perfects % PerfectsPerHealing == 0)
        HealHouse();
}

void BoNightEffects::StrikeLightning() {
    const auto distance = [origin = _guardian->Position()](const INightActor* actor) {
        return glm::distance(origin, actor->Position());
    };
    // The nearest is sought again after each strike: a dispel may take other actors with it.
    for (int strike = 0; strike < LightningTargets && !_village->Actors().empty(); ++strike) {
        // The minimum of an empty range is undefined, which is why the loop checks for actors
        // before each strike.
        INightActor* nearest = std::ranges::min(_village->Actors(), {}, distance);
        // When the nearest is out of range, so are all the others.
        if (distance(nearest) > LightningRange)
            return;
        // Read before the dispel, after which the actor may no longer be there to ask.
        const Vec2 position = nearest->Position();
        nearest->Dispel();
        OnLightning.Raise(position);
    }
}

// Restores one house per call, the first taken one in the village's order. When none is taken, no
// event is raised and the perfect dashes that led here are still spent.
void BoNightEffects::HealHouse() {
    for (Village::House* house : _village->Houses()) {
        if (house->IsTaken()) {
            house->Restore();
            OnHealed.Raise(*house);
            return;
        }
    }
}

}
