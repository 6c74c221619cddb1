/*
 * Draws a boat that its owner steers through `Carry` and `Wait`, while `Update` fades, rolls and
 * redraws it. After `Leave` it drifts down and destroys itself at zero opacity, so an owner needs
 * a handle that can go empty.
 */
#include "Scripts/Enemies/Pirogue.h"

#include "Engine/Graphics/SpriteRenderer.h"
#include "Scripts/Core/DepthSort.h"
#include "Scripts/Core/MaterialLibrary.h"

namespace Kovalune::Enemies {

using namespace Core;
using Engine::Vec2;

namespace {

constexpr float AppearSeconds = 0.6f;
constexpr float LeaveSeconds = 2.2f;
constexpr float LeaveSpeed = 0.35f;
constexpr float MooringDepth = 0.25f;
constexpr float RollSpeed = 2.4f; // radians a second
constexpr float RollDegrees = 2;
constexpr Engine::Color NightWood{0.92f, 0.86f, 0.84f, 1};

}

Pirogue& Pirogue::Launch(std::vector<const Engine::Sprite*> headings, Vec2 position, Engine::Object& parent) {
    return parent.CreateChild("Pirogue").SetPosition(position).Add<Pirogue>(std::move(headings));
}

void Pirogue::OnCreate() {
    _renderer = &Object().Add<Engine::SpriteRenderer>(nullptr, MaterialLibrary::Unlit);
    // Gives the boat a sprite and its zero opacity at once, so that it does not show at full
    // colour before its first update.
    Head({1, 0});
    Draw();
}

void Pirogue::Carry(Vec2 position) {
    // The heading comes from the old position, so it must precede the move. Without movement
    // `Head` returns early and the last heading stays.
    Head(position - Position());
    Object().SetPosition(position);
}

void Pirogue::Wait(float waterline) {
    Object().SetPosition({Position().x, waterline - MooringDepth});
}

void Pirogue::Head(Vec2 direction) {
    if (_headings.empty() || Engine::LengthSquared(direction) < 1e-6f)
        return;
    // The ground is seen at a slant, and the hull looks the same from bow or stern.
    const float axis =
        Engine::Repeat(Engine::Degrees(std::atan2(direction.y / DepthSort::GroundSquash, direction.x)), 180);
    const bool mirrored = axis > 90;
    // An axis of 150 degrees is mirrored to 30, a third of the way to end-on; with four headings
    // that picks index 1.
    const float endOn = (mirrored ? 180 - axis : axis) / 90;
    _renderer->SetFlipX(mirrored);
    _renderer->SetSprite(_headings[Engine::RoundToInt(endOn * static_cast<float>(_headings.size() - 1))]);
}

void Pirogue::Update() {
    const float deltaTime = Time().Delta();
    if (_isLeaving) {
        // The step is for a full fade, so a boat left at half opacity is gone in 1.1 seconds.
        _opacity = Engine::MoveTowards(_opacity, 0, deltaTime / LeaveSeconds);
        Object().SetPosition(Position() - Vec2(0, LeaveSpeed * deltaTime));
        if (_opacity <= 0) {
            Object().Destroy();
            return;
        }
    } else {
        _opacity = Engine::MoveTowards(_opacity, 1, deltaTime / AppearSeconds);
    }
    Object().SetRotation(RollDegrees * std::sin(RollSpeed * Time().Now()));
    Draw();
}

void Pirogue::Draw() {
    _renderer->SetColor(NightWood.WithAlpha(_opacity));
    _renderer->SetOrder(DepthSort::Order(Position().y, -1));
}

}
