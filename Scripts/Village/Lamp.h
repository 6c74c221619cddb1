#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {
class PointLight;
class SpriteRenderer;
}

namespace Kovalune::Village {

enum class LampState { Lit, Flickering, Out };

/// A house's lamp. Blowing wears it down until it goes out; the guardian relights it.
class Lamp final : public Engine::Component {
public:
    /// Raised only by a real change, once the new state is stored.
    Engine::Event<Lamp&, LampState> OnStateChanged;

    /// What shows the lamp's state; it works without them.
    void Initialize(Engine::PointLight& light, Engine::SpriteRenderer& glow);

    /// Blows for so many seconds at strength 1. Even the slightest breath makes a lit lamp flicker.
    void Blow(float deltaTime);

    /// Makes the lamp flicker with at least this damage, but never puts it out.
    void Flicker(float damage);

    void Relight() { Become(LampState::Lit, 0); }
    void Extinguish() { Become(LampState::Out, 1); }

    LampState State() const { return _state; }

    /// A flickering lamp still counts as lit.
    bool IsLit() const { return _state != LampState::Out; }

    /// From 0, burning well, to 1, out.
    float Damage() const { return _damage; }

    void OnCreate() override;
    void Update() override;

private:
    void Become(LampState state, float damage);
    float Brightness() const;

    Engine::Handle<Engine::PointLight> _light;
    Engine::Handle<Engine::SpriteRenderer> _glow;
    float _blowSeconds = 3;
    float _litIntensity = 1.6f;
    float _litRadius = 3.2f;
    float _damage = 0;
    float _flickerSeed = 0;
    LampState _state = LampState::Lit;
};

}
