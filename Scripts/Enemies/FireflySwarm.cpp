/*
 * Steers a cloud of small lights towards the guardian and, within cling distance, keeps renewing a
 * short slow on it. The lights are child objects made once at creation; `Behave` moves only the
 * parent, then `Flutter` places the lights around it from noise.
 */
#include "Scripts/Enemies/FireflySwarm.h"

#include "Engine/Base/Json.h"
#include "Engine/Base/Noise.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Scripts/Core/DepthSort.h"
#include "Scripts/Core/MaterialLibrary.h"
#include "Scripts/Core/Palette.h"
#include "Scripts/Core/ProceduralSprites.h"
#include "Scripts/Guardian/GuardianController.h"

namespace Kovalune::Enemies {

using namespace Core;

namespace {

/// How long the guardian stays slow after the swarm has let go.
constexpr float ClingSeconds = 0.25f;
constexpr float CloudWidth = 1.6f;

}

void FireflySwarm::Map(Engine::JsonMapper& json) {
    EnemyBase::Map(json);
    json("fireflies", _fireflies);
    json("clingDistance", _clingDistance);
    json("slowFactor", _slowFactor);
}

void FireflySwarm::OnCreate() {
    EnemyBase::OnCreate();
    Renderer().SetEnabled(false);
    // Shifts the noise that this swarm reads, so that two swarms do not flutter alike.
    _seed = Chance().Range(0, 100);
    for (int number = 1; number <= _fireflies; ++number) {
        Engine::Object& light = Object().CreateChild(fmt::format("Luciole {}", number)).SetLocalScale(0.14f);
        light.Add<Engine::SpriteRenderer>(ProceduralSprites::Disc(), MaterialLibrary::Unlit, DepthSort::Flying + 100,
                                          Lerp(Palette::Lamp, Palette::Trance, 0.3f));
        _lights.push_back(&light);
    }
}

bool FireflySwarm::IsDispelledByGuardian(float distance) const {
    return IsInAura(distance, Guardian::SpinState::Trance);
}

void FireflySwarm::Behave(float deltaTime) {
    // Inside the cling distance the swarm stops moving and slows instead; each frame renews the
    // slow, which runs out by itself once the guardian gets away.
    if (DistanceTo(Guardian().Position()) > _clingDistance)
        MoveTowards(Guardian().Position(), deltaTime);
    else
        Guardian().ApplySlow(_slowFactor, ClingSeconds);
    Flutter();
}

void FireflySwarm::Flutter() {
    for (std::size_t i = 0; i < _lights.size(); ++i) {
        const auto index = static_cast<float>(i);
        const float phase = _seed + (index * 1.7f + Time().Now() * 2.5f);
        // Swapping the two arguments gives x and y different samples, and the index sets each
        // light apart.
        const Engine::Vec2 noise(Engine::Noise(phase, _seed + index), Engine::Noise(_seed + index, phase));
        const float twinkle = 0.5f + 0.5f * std::sin(3 * phase);
        // Noise from 0 to 1 puts a light at most 0.8 from the centre on each axis, and the twinkle
        // scales it between 0.1 and 0.18.
        _lights[i]->SetLocalPosition((noise - 0.5f) * CloudWidth).SetLocalScale(0.1f + 0.08f * twinkle);
    }
}

}
