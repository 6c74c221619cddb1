/*
 * Moves a dancer towards its direction and keeps its size, drawing order and visibility in line
 * with where it is. Tick eases the energy, glides, decides whether the dancer is on stage, and
 * only then lets the derived class dance. Body and shadow are children of one group object, so
 * moving, scaling or hiding that object acts on both.
 */
#include "Scripts/Festival/Troupe/Dancer.h"

#include "Scripts/Core/DepthSort.h"
#include "Scripts/Festival/Stage/FestivalArt.h"

namespace Kovalune::Festival {

using Engine::Vec2;

namespace {

constexpr float ShadowWidth = 1.28f; // of the sprite
constexpr float OffStage = 6.5f;
// Going from calm to wild, or back, takes half a second.
constexpr float EnergyPerSecond = 2;

}

Dancer::Dancer(const Entrance& entrance, std::string name, float size, float width)
    : _props(entrance.Props.Group(std::move(name))), _frame(entrance.Frame),
      _body(&_props.Add("Corps", nullptr, {}, 1, 0)),
      _shadow(&_props.Add("Ombre", entrance.Shadow, {}, width / ShadowWidth, 0)), _size(size),
      _position(entrance.From) {
    _props.Root().SetActive(false);
}

void Dancer::Tick(const FestivalMoment& moment, const Direction& direction) {
    if (moment.Delta <= 0)
        return;
    // Energy and position advance before the visibility test; otherwise a dancer hidden in the
    // wings could never come in.
    _energy = Engine::MoveTowards(_energy, direction.Ardour, EnergyPerSecond * moment.Delta);
    Glide(direction, moment.Delta);

    Engine::Object& root = _props.Root();
    root.SetActive(std::abs(_position.x) < OffStage);
    if (!root.IsActive())
        return;
    root.SetLocalPosition(_position).SetLocalScale(_size * _frame.ScaleAt(_position.y));
    _shadow->SetOrder(Core::DepthSort::Order(_position.y, -2));
    _body->SetOrder(Core::DepthSort::Order(_position.y));
    Dance(moment);
}

void Dancer::Spin(std::span<const Engine::Sprite* const> frames, float advance) {
    // The wrap uses the size of the frames given now, so changing to a shorter set stays in range.
    // The advance must not take the spin below zero, since fmod keeps the sign and FrameAt needs
    // an index that is not negative.
    if (!frames.empty())
        _spin = std::fmod(_spin + advance, static_cast<float>(frames.size()));
    _body->SetSprite(FrameAt(frames, Engine::FloorToInt(_spin)));
}

/// One step of a critically damped spring, which never passes its target.
void Dancer::Glide(const Direction& direction, float delta) {
    // Haste must be above zero. At the default of 0.35 the stiffness is about 5.7.
    const float stiffness = 2 / direction.Haste;
    const float x = stiffness * delta;
    // The divisor is at least 1 for any positive step, so a long frame damps the motion instead of
    // blowing it up.
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x); // close to e^-x
    const Vec2 offset = _position - direction.Target;
    const Vec2 drift = (_velocity + stiffness * offset) * delta;
    _velocity = (_velocity - stiffness * drift) * decay;
    _position = direction.Target + (offset + drift) * decay;
    // A negative product means that the step ended on the other side of the target, so the dancer
    // is put on it and its speed dropped.
    if (glm::dot(offset, _position - direction.Target) < 0) {
        _position = direction.Target;
        _velocity = {};
    }
}

}
