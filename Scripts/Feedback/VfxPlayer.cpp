/*
 * Draws effects with sprites on child objects that are made in OnCreate and then reused. The
 * public methods describe an effect as a Motion and pass it to Emit, which takes the next slot of
 * the pool whether or not its particle is still alive. Update ages, slows and moves the live ones,
 * and Apply sets size and colour from their age.
 */
#include "Scripts/Feedback/VfxPlayer.h"

#include "Engine/Scene/Object.h"
#include "Scripts/Core/DepthSort.h"
#include "Scripts/Core/MaterialLibrary.h"
#include "Scripts/Core/Palette.h"
#include "Scripts/Core/ProceduralSprites.h"

namespace Kovalune::Feedback {

using namespace Core;
using Engine::Color;
using Engine::Vec2;

namespace {

constexpr float ShortestLifetime = 0.05f;
constexpr float SparkDrag = 3.5f;
constexpr int BoltGlows = 6;

}

void VfxPlayer::OnCreate() {
    _glow = ProceduralSprites::SoftGlow();
    _ring = ProceduralSprites::Ring(0.05f);
    for (Particle& particle : _particles) {
        particle.Renderer = &Object().CreateChild("Éclat").Add<Engine::SpriteRenderer>(_glow, MaterialLibrary::Unlit,
                                                                                       DepthSort::Effects);
        // An enabled renderer marks a live particle, so the pool starts out empty.
        particle.Renderer->SetEnabled(false);
    }
}

void VfxPlayer::Burst(Vec2 position, Color color, int count, float speed, float lifetime, float size) {
    for (int i = 0; i < count; ++i) {
        // Each spark has its own slice of the circle, so that even a small burst goes out all around.
        const float slice = static_cast<float>(i) + 0.6f * Chance().Real();
        const float pace = Chance().Range(0.6f, 1.1f);
        const float longevity = Chance().Range(0.8f, 1.2f);
        // A burst of 5 has slices of 72 degrees. A count of 0 never enters the loop, so nothing is
        // divided by zero.
        const Vec2 direction = Engine::Direction(Engine::TwoPi * slice / static_cast<float>(count));
        Emit(_glow, position,
             {.Color = color,
              .Lifetime = lifetime * longevity,
              .StartScale = size,
              .EndScale = 0.2f * size,
              .Velocity = direction * speed * pace,
              .Drag = SparkDrag});
    }
}

void VfxPlayer::Ring(Vec2 position, Color color, float fromDiameter, float toDiameter, float lifetime) {
    Emit(_ring, position, {.Color = color, .Lifetime = lifetime, .StartScale = fromDiameter, .EndScale = toDiameter});
}

void VfxPlayer::Flash(Vec2 position, Color color, float diameter, float lifetime) {
    Emit(_glow, position, {.Color = color, .Lifetime = lifetime, .StartScale = 0.6f * diameter, .EndScale = diameter});
}

void VfxPlayer::Lightning(Vec2 position) {
    for (int i = 0; i < BoltGlows; ++i) {
        // The glows stand one above another, from 1.2 to 6.7 units over the place struck, with a
        // little sideways scatter.
        const Vec2 offset{Chance().Range(-0.25f, 0.25f), 1.2f + 1.1f * static_cast<float>(i)};
        Emit(_glow, position + offset,
             {.Color = Palette::Ivory, .Lifetime = 0.25f, .StartScale = 0.35f, .EndScale = 0.1f});
    }
    Flash(position, Palette::Trance, 2.6f, 0.35f);
}

void VfxPlayer::Emit(const Engine::Sprite* sprite, Vec2 position, const Motion& motion) {
    Particle& particle = _particles[_next];
    _next = (_next + 1) % PoolSize;

    // Replaces the old motion and puts the age back to 0, but keeps the slot's renderer, which is
    // made only once.
    particle = {motion, particle.Renderer};
    // Apply divides by the lifetime, so it must stay above zero.
    particle.Lifetime = std::max(motion.Lifetime, ShortestLifetime);
    particle.Renderer->SetSprite(sprite);
    particle.Renderer->SetEnabled(true);
    particle.Renderer->Object().SetPosition(position);
    // Without this the sprite would show the slot's previous size and colour until the next
    // Update.
    Apply(particle);
}

void VfxPlayer::Update() {
    const float delta = Time().Delta();
    for (Particle& particle : _particles) {
        if (!particle.Renderer->IsEnabled())
            continue;
        particle.Age += delta;
        if (particle.Age >= particle.Lifetime) {
            particle.Renderer->SetEnabled(false);
            continue;
        }
        // With a drag of 3.5, a frame longer than about 0.29 seconds would turn the spark around;
        // the floor stops it instead.
        particle.Velocity *= std::max(0.0f, 1 - delta * particle.Drag);
        Engine::Object& object = particle.Renderer->Object();
        object.SetPosition(object.Position() + particle.Velocity * delta);
        Apply(particle);
    }
}

void VfxPlayer::Apply(const Particle& particle) {
    // The alpha fades evenly while the size changes fastest at the start: at half the lifetime the
    // alpha is halved, but the size is already 0.75 of the way.
    const float left = 1 - particle.Age / particle.Lifetime;
    particle.Renderer->Object().SetLocalScale(Engine::Lerp(particle.StartScale, particle.EndScale, 1 - left * left));
    particle.Renderer->SetColor(particle.Color.WithAlpha(particle.Color.A * left));
}

}
