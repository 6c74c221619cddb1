/*
 * Keeps a lamp's state and damage in step and turns them into light. Every later change of state
 * goes through `Become`, while `Update` only reads the result and passes it on to whichever of the
 * light and the glow exist.
 */
#include "Scripts/Village/Lamp.h"

#include "Engine/Base/Noise.h"
#include "Engine/Graphics/Lights.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Scene/Object.h"
#include "Scripts/Core/Palette.h"

namespace Kovalune::Village {

using namespace Engine;
using namespace Core;

namespace {

constexpr float MaxFlickerDamage = 0.95f;
constexpr float FlickerSpeed = 9;

/// The glow of a lamp that is out stays faintly visible, to show where to relight.
constexpr float EmberAlpha = 0.15f;

}

void Lamp::OnCreate() {
    // A seed of its own keeps each lamp from flickering in time with the others.
    _flickerSeed = Chance().Range(0, 100);
}

void Lamp::Initialize(PointLight& light, SpriteRenderer& glow) {
    _light = light;
    _glow = glow;
    Update();
}

void Lamp::Blow(float deltaTime) {
    if (!IsLit())
        return;
    // Damage adds up over calls: with 3 seconds to blow, a breath of 0.6 seconds adds 0.2.
    const float damage = Clamp01(_damage + deltaTime / _blowSeconds);
    Become(damage >= 1 ? LampState::Out : LampState::Flickering, damage);
}

void Lamp::Flicker(float damage) {
    // The cap comes last, so even a request for damage 1 leaves the lamp lit.
    if (IsLit())
        Become(LampState::Flickering, std::min(std::max(_damage, damage), MaxFlickerDamage));
}

void Lamp::Become(LampState state, float damage) {
    _damage = damage;
    if (std::exchange(_state, state) != state)
        OnStateChanged.Raise(*this, state);
}

float Lamp::Brightness() const {
    if (_state != LampState::Flickering)
        return IsLit() ? 1 : 0;
    // The base brightness falls with damage, to 0.475 at damage 0.5, before the noise dims it
    // further.
    return Lerp(0.8f, 0.15f, _damage) * Lerp(0.5f, 1.0f, Noise(Time().Now() * FlickerSpeed, _flickerSeed));
}

void Lamp::Update() {
    const float brightness = Brightness();
    if (_light) {
        _light->SetIntensity(brightness * _litIntensity);
        _light->SetRadius(_litRadius * Lerp(0.6f, 1.0f, brightness));
        _light->SetColor(Palette::Lamp);
    }
    if (_glow)
        _glow->SetColor(Palette::Lamp.WithAlpha(Lerp(EmberAlpha, 1.0f, brightness)));
}

}
