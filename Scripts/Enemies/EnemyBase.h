#pragma once

#include "Engine/Scene/Object.h"
#include "Scripts/Guardian/SpinState.h"
#include "Scripts/Village/INightActor.h"

#include <span>
#include <vector>

namespace Engine {
class Sprite;
class SpriteRenderer;
class Template;
}

namespace Kovalune::Guardian {
class GuardianController;
class GuardianCords;
}

namespace Kovalune::Village {
class VillageRuntime;
}

namespace Kovalune::Enemies {

/// What all the night's spirits ("azé") share: what happens when they meet the guardian, being slowed, leaving, and
/// their look. Each kind adds its own `Behave`.
///
/// An enemy's own deed may end the night, which destroys it on the spot; it then leaves without any event.
class EnemyBase : public Engine::Component, public Village::INightActor {
public:
    Engine::Event<EnemyBase&> OnDispelled; ///< Driven off. Always comes before `OnRemoved`.
    Engine::Event<EnemyBase&> OnRemoved;   ///< Gone: driven off, spent on the guardian, or away with a house.

    /// Makes an enemy under `parent`, still unbound. A template that holds none is reported, and gives null.
    static EnemyBase* Instantiate(const Engine::Template& recipe, Engine::Object& parent, Engine::Vec2 position);

    /// Lets the enemy into the night. Until then it does nothing.
    void Bind(Village::VillageRuntime& village, Guardian::GuardianController& guardian, Guardian::GuardianCords& cords);

    Engine::Vec2 Position() const final { return Object().Position(); }
    void Dispel() final;

    /// The latest factor holds, until the latest end.
    void Slow(float factor, float seconds) final;

    float Radius() const { return _radius; }
    bool IsDispelled() const { return _dispelled; }
    virtual int Points() const { return _points; }

    template <std::derived_from<EnemyBase> Kind>
    bool Is() const {
        return dynamic_cast<const Kind*>(this) != nullptr;
    }

    void Map(Engine::JsonMapper& json) override;

protected:
    void OnCreate() override;
    void OnDestroy() override;

    virtual void OnBound() {}

    /// Runs when the guardian itself, rather than a talisman or an ally, drives the enemy off.
    virtual void OnDispelledByGuardian() {}

    /// By default: the aura touches the body, and the guardian's spin is strong enough for this kind.
    virtual bool IsDispelledByGuardian(float distance) const;
    virtual bool CanBePierced() const { return true; }
    virtual void Behave(float deltaTime) = 0;

    Village::VillageRuntime& Village() const;
    Guardian::GuardianController& Guardian() const;
    Guardian::GuardianCords& Cords() const;

    /// The body, on a child object that may be lifted off the ground.
    Engine::SpriteRenderer& Renderer() const { return *_renderer; }
    void SetCastsShadow(bool casts);

    float DistanceTo(Engine::Vec2 point) const { return glm::distance(Position(), point); }
    bool IsInAura(float distance, Guardian::SpinState atLeast) const;
    bool IsHitByDash(float distance) const;

    float CurrentSpeed() const;
    void MoveTowards(Engine::Vec2 target, float deltaTime);

    /// The frames must last as long as they play.
    void Play(std::span<const Engine::Sprite* const> frames, float frameRate);
    void PlayOwnFrames() { Play(_frames, _frameRate); }

    /// Leaves the night without counting as dispelled.
    void Vanish() { Remove(); }

    float Speed = 2.2f; ///< World units a second.

private:
    void Update() final;
    void LateUpdate() final;

    void BuildBody();
    void BuildShadow();

    /// True when the meeting was the end of this enemy.
    bool ResolveGuardianContact();
    bool IsGone() const { return _removed || !IsAlive(); }
    void Remove();

    Guardian::SpinState _dispelledBy = Guardian::SpinState::Awake;
    int _points = 10;
    float _radius = 0.35f;
    std::vector<const Engine::Sprite*> _frames;
    float _frameRate = 6;
    bool _flying = true;
    float _flightHeight = 0.8f;
    const Engine::Sprite* _shadowSprite = nullptr;

    Engine::Handle<Village::VillageRuntime> _village;
    Engine::Handle<Guardian::GuardianController> _guardian;
    Engine::Handle<Guardian::GuardianCords> _cords;
    Engine::SpriteRenderer* _renderer = nullptr;
    Engine::SpriteRenderer* _shadow = nullptr;
    std::span<const Engine::Sprite* const> _playing;
    float _playingRate = 0;
    float _animationOffset = 0; // seconds, so that enemies do not move in step
    float _slowFactor = 1;
    float _slowUntil = 0; // game time
    bool _dispelled = false;
    bool _removed = false;
};

}
