/*
 * Carries an enemy from its template to its removal. Bind must follow Instantiate, since Update
 * does nothing until there is a guardian. Each frame then tests contact with the guardian first,
 * and the derived class behaves only if the enemy survives it; LateUpdate animates and sorts the
 * sprites. An enemy leaves through Dispel, which announces the defeat and calls Remove, or through
 * Remove alone.
 */
#include "Scripts/Enemies/EnemyBase.h"

#include "Engine/Assets/Template.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Scripts/Core/DepthSort.h"
#include "Scripts/Core/MaterialLibrary.h"
#include "Scripts/Core/Palette.h"
#include "Scripts/Core/ProceduralSprites.h"
#include "Scripts/Guardian/GuardianController.h"
#include "Scripts/Guardian/GuardianCords.h"
#include "Scripts/Village/VillageRuntime.h"

namespace Kovalune::Enemies {

using namespace Core;
using Engine::Color;
using Engine::Vec2;
using Guardian::SpinState;

namespace {

constexpr float SlowestFactor = 0.05f;

/// How far beyond the two bodies a dash still hits.
constexpr float DashGrace = 0.15f;

constexpr float BobHeight = 0.08f;
constexpr float BobSpeed = 3; // radians a second

constexpr float ShadowWidthPerRadius = 2.4f;
constexpr float PaintedShadowWidth = 1.28f;

}

// Returns null when the template has no enemy component, after destroying the instance so that
// nothing stays in the scene.
EnemyBase* EnemyBase::Instantiate(const Engine::Template& recipe, Engine::Object& parent, Vec2 position) {
    Engine::Object& instance = recipe.Instantiate(parent, position);
    auto* enemy = instance.Find<EnemyBase>();
    if (!enemy) {
        Engine::Log::Error("Le prefab {} n'a pas de composant EnemyBase.", recipe.Name());
        instance.Destroy();
    }
    return enemy;
}

void EnemyBase::Map(Engine::JsonMapper& json) {
    json("Speed", Speed);
    json("dispelledBy", _dispelledBy);
    json("points", _points);
    json("radius", _radius);
    json("frames", _frames);
    json("frameRate", _frameRate);
    json("flying", _flying);
    json("flightHeight", _flightHeight);
    json("shadowSprite", _shadowSprite);
}

void EnemyBase::OnCreate() {
    // Enemies created together would otherwise animate and bob in step.
    _animationOffset = Chance().Range(0, 10);
    PlayOwnFrames();
    BuildBody();
    BuildShadow();
}

void EnemyBase::BuildBody() {
    Engine::Object& body = Object().CreateChild("Corps");
    _renderer = &body.Add<Engine::SpriteRenderer>(_frames.empty() ? nullptr : _frames.front(), MaterialLibrary::Unlit);
    if (_frames.empty()) {
        _renderer->SetSprite(
            ProceduralSprites::ShadowWithEyes(Lerp(Palette::Shadow, Palette::Night, 0.5f), Palette::Lamp));
        body.SetLocalScale(2 * _radius);
    }
    // Only the picture is lifted. The object stays on the ground, where its shadow lies and where
    // distances and depth are measured.
    if (_flying)
        body.SetLocalPosition({0, _flightHeight});
}

void EnemyBase::BuildShadow() {
    Engine::Object& shadow = Object().CreateChild("Ombre");
    _shadow = &shadow.Add<Engine::SpriteRenderer>(_shadowSprite, MaterialLibrary::Unlit);
    const float width = ShadowWidthPerRadius * _radius;
    if (_shadowSprite) {
        _shadow->SetColor(Color::White().WithAlpha(_flying ? 0.55f : 0.8f));
        // The painted sprite is scaled to the wanted width: a radius of 0.5 asks for 1.2 units, a
        // scale of 1.2 / 1.28, about 0.94.
        shadow.SetLocalScale(width / PaintedShadowWidth);
    } else {
        _shadow->SetSprite(ProceduralSprites::SoftGlow());
        _shadow->SetColor({0, 0, 0.05f, 0.45f});
        shadow.SetLocalScale({width, 0.4f * width});
    }
}

// Covers an object that is destroyed without passing through Remove, and one that was never bound.
void EnemyBase::OnDestroy() {
    if (_village)
        _village->UnregisterActor(*this);
}

void EnemyBase::Bind(Village::VillageRuntime& village, Guardian::GuardianController& guardian,
                     Guardian::GuardianCords& cords) {
    _village = village;
    _guardian = guardian;
    _cords = cords;
    village.RegisterActor(*this);
    // Comes last, so the derived class finds the village, the guardian and the cords in place.
    OnBound();
}

// Valid only after Bind, like the two accessors below.
Village::VillageRuntime& EnemyBase::Village() const {
    return *_village;
}
Guardian::GuardianController& EnemyBase::Guardian() const {
    return *_guardian;
}
Guardian::GuardianCords& EnemyBase::Cords() const {
    return *_cords;
}

void EnemyBase::Update() {
    if (_guardian && !ResolveGuardianContact())
        Behave(Time().Delta());
}

// True means that the enemy has been removed, so the caller must leave it alone. Dispelling is
// tried before the touch, so an enemy that qualifies for both costs no cord.
bool EnemyBase::ResolveGuardianContact() {
    const float distance = DistanceTo(Guardian().Position());
    // A piercing dash also defeats kinds whose own rule would resist it, unless they refuse
    // through CanBePierced.
    const bool pierced = CanBePierced() && Guardian().Modifiers().DashPierces && IsHitByDash(distance);
    if (pierced || IsDispelledByGuardian(distance)) {
        OnDispelledByGuardian();
        Dispel();
        return true;
    }
    if (Guardian().State() == SpinState::Dormant && distance <= Guardian().BodyRadius() + _radius) {
        // The enemy is spent even when the guardian's grace saves the cord.
        Cords().TryHit();
        // Not a defeat: OnRemoved is raised, but OnDispelled is not.
        Remove();
        return true;
    }
    return false;
}

bool EnemyBase::IsDispelledByGuardian(float distance) const {
    return IsInAura(distance, _dispelledBy);
}

bool EnemyBase::IsInAura(float distance, SpinState atLeast) const {
    // Compares the states by their order, so a stronger spin must stand later in the enum.
    return Guardian().State() >= atLeast && distance <= Guardian().AuraRadius() + _radius;
}

bool EnemyBase::IsHitByDash(float distance) const {
    return Guardian().IsDashing() && distance <= Guardian().BodyRadius() + _radius + DashGrace;
}

void EnemyBase::Dispel() {
    if (IsGone() || _dispelled)
        return;
    // Set before the event, so a listener that calls Dispel again does not announce the defeat
    // twice.
    _dispelled = true;
    OnDispelled.Raise(*this);
    Remove();
}

void EnemyBase::Remove() {
    if (IsGone())
        return;
    _removed = true;
    if (_village)
        _village->UnregisterActor(*this);
    // The village has already let go of the enemy, but its object is destroyed only afterwards, so
    // listeners still receive a usable enemy.
    OnRemoved.Raise(*this);
    Object().Destroy();
}

void EnemyBase::Slow(float factor, float seconds) {
    // A factor of 0 becomes 0.05, so the enemy still creeps on, and one above 1 cannot speed it
    // up.
    _slowFactor = std::clamp(factor, SlowestFactor, 1.0f);
    // The later end is kept, but the newest factor applies: 0.5 for 3 s, followed at once by 0.8
    // for 1 s, gives 0.8 for the whole 3 s.
    _slowUntil = std::max(_slowUntil, Time().Now() + seconds);
}

float EnemyBase::CurrentSpeed() const {
    return Time().Now() < _slowUntil ? Speed * _slowFactor : Speed;
}

void EnemyBase::MoveTowards(Vec2 target, float deltaTime) {
    Object().SetPosition(Engine::MoveTowards(Position(), target, CurrentSpeed() * deltaTime));
}

void EnemyBase::SetCastsShadow(bool casts) {
    _shadow->SetEnabled(casts);
}

void EnemyBase::Play(std::span<const Engine::Sprite* const> frames, float frameRate) {
    // Keeps a view and not a copy, so the caller's array must outlive the animation.
    _playing = frames;
    _playingRate = frameRate;
}

void EnemyBase::LateUpdate() {
    const float time = Time().Now() + _animationOffset;
    // One frame or none leaves the sprite as it is. With 4 frames at 8 a second, a time of 1.3 s
    // gives 10 % 4, frame 2.
    if (_playing.size() > 1)
        _renderer->SetSprite(
            _playing[static_cast<std::size_t>(Engine::FloorToInt(time * _playingRate)) % _playing.size()]);

    const int order = DepthSort::Order(Position().y, 0);
    // One order behind its own body.
    _shadow->SetOrder(order - 1);
    // Fliers pass above everything that stands, in a narrow band that keeps them in order among themselves.
    _renderer->SetOrder(_flying ? DepthSort::Flying + order / 10 : order);
    // Sways 0.08 either side of the flight height, about once every two seconds, while the shadow
    // stays still.
    if (_flying)
        _renderer->Object().SetLocalPosition({0, _flightHeight + BobHeight * std::sin(BobSpeed * time)});
}

}
