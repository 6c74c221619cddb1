/*
 * Drifts between lit houses, blowing at a lamp in range, and makes for the plaza when there is no
 * house to follow. Wounds come by another path: `OnBound` subscribes to the guardian's dashes, and
 * `HandleDash` counts the perfect ones made close by, splits off owls and dispels her once the
 * count is full.
 */
#include "Scripts/Enemies/MotherShadow.h"

#include "Engine/Assets/Template.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Scripts/Core/Palette.h"
#include "Scripts/Guardian/GuardianController.h"
#include "Scripts/Village/House.h"
#include "Scripts/Village/Lamp.h"
#include "Scripts/Village/VillageRuntime.h"

namespace Kovalune::Enemies {

using Guardian::SpinTiming;

namespace {

// An owl passes its plain frame time to `Blow`, so she works on a lamp with 1.5 times its
// strength.
constexpr float BlowStrength = 1.5f;
constexpr float FlashSeconds = 0.3f;
constexpr float SwayDegrees = 8;
constexpr float SwaySpeed = 1.5f; // radians a second

/// How far outside her body the owls appear.
constexpr float SplitGap = 0.6f;

}

void MotherShadow::Map(Engine::JsonMapper& json) {
    EnemyBase::Map(json);
    json("hitsToDispel", _hitsToDispel);
    json("owlPrefab", _owlPrefab);
    json("owlsPerHit", _owlsPerHit);
    json("blowRange", _blowRange);
    json("perfectReach", _perfectReach);
    json("retargetSeconds", _retargetSeconds);
}

void MotherShadow::OnBound() {
    Guardian().OnDash.Subscribe(*this, [this](Core::Flick, SpinTiming timing) { HandleDash(timing); });
}

void MotherShadow::Behave(float deltaTime) {
    const float now = Time().Now();
    Renderer().SetColor(now < _flashUntil ? Core::Palette::ClothRed : Engine::Color::White());
    Renderer().Object().SetRotation(SwayDegrees * std::sin(SwaySpeed * now));

    Village::House* house = _target.Follow(Village(), Position(), now, _retargetSeconds);
    if (!house)
        MoveTowards(Village().Layout().Plaza(), deltaTime);
    else if (DistanceTo(house->Position()) <= _blowRange)
        house->Lamp().Blow(BlowStrength * deltaTime);
    else
        MoveTowards(house->Position(), deltaTime);
}

void MotherShadow::HandleDash(SpinTiming timing) {
    // Reach is measured between centres: 3.4 plus a radius of 0.35 lets a dash count up to 3.75
    // away.
    if (timing != SpinTiming::Perfect || IsDispelled() || DistanceTo(Guardian().Position()) > _perfectReach + Radius())
        return;
    ++_hits;
    _flashUntil = Time().Now() + FlashSeconds;
    OnWounded.Raise(HitsRemaining());
    // This runs before the count is checked, so the last wound splits off owls too.
    SplitOwls();
    if (HitsRemaining() <= 0)
        Dispel();
}

void MotherShadow::SplitOwls() {
    // A listener may end the night, and an owl made after that would be left behind.
    for (int i = 0; _owlPrefab && i < _owlsPerHit && IsAlive(); ++i) {
        // Half a turn between owls puts a pair on opposite sides of her, and the time turns that
        // line from one wound to the next.
        const Engine::Vec2 side = Engine::Direction(static_cast<float>(i) * Engine::Pi + 3 * Time().Now());
        if (EnemyBase* owl = Instantiate(*_owlPrefab, *Object().Parent(), Position() + side * (Radius() + SplitGap))) {
            owl->Bind(Village(), Guardian(), Cords());
            OnSplit.Raise(*owl);
        }
    }
}

}
