/*
 * Places four torches, lights them in turn, makes them flicker and sends embers up from them. Tick
 * multiplies how far a torch has caught by how much night is left, and that product drives both
 * the flame's size and the glow's alpha. Embers come from a timer shared by the four torches and
 * live in a Motes pool, which is ticked even when no ember is added so that those in the air can
 * finish.
 */
#include "Scripts/Festival/Stage/Torches.h"

#include "Scripts/Core/DepthSort.h"
#include "Scripts/Core/ProceduralSprites.h"

namespace Kovalune::Festival {

using namespace Engine;
using namespace Core;

namespace {

constexpr Color TorchLight{1, 0.62f, 0.22f};
// With lives of at most 2.4 seconds, this pace keeps about 15 embers in the air, within the pool
// of 24.
constexpr float SecondsPerEmber = 0.16f;

/// How far a torch has caught, from 0 to 1.
float Kindled(float index, const FestivalMoment& moment) {
    constexpr float TorchesLitAt = 0.8f;
    constexpr float SecondsPerTorch = 0.4f;
    // The argument to Ease passes zero at 0.8 seconds for the first torch and at 2 seconds for the
    // fourth, then takes a third of a second to reach 1.
    if (moment.Act() == FestivalAct::Square)
        return FestivalMoment::Ease((moment.Local - TorchesLitAt - SecondsPerTorch * index) * 3);
    return moment.Reached(FestivalAct::Kovalune) ? 1 : 0;
}

}

// Place uses _props, so that member must stay declared before _torches. The order of the array is
// the order of lighting: the back pair, then the front pair.
Torches::Torches(StageProps props, const FestivalArt& art, StageFrame frame)
    : _props(props), _torches{Place(art, {-2.35f, 0.75f}, 0.75f), Place(art, {2.35f, 0.75f}, 0.75f),
                              Place(art, {-4.05f, 0.28f * frame.Front()}, 1.15f),
                              Place(art, {4.05f, 0.28f * frame.Front()}, 1.15f)},
      _embers(props, "Braise", ProceduralSprites::SoftGlow(), 24, -0.25f, DepthSort::Effects - 2) {}

void Torches::Tick(const FestivalMoment& moment) {
    const float night = 1 - moment.Dawn();
    const float now = _props.Now();
    for (std::size_t i = 0; i < _torches.size(); ++i) {
        const auto index = static_cast<float>(i);
        const float lit = Kindled(index, moment) * night;
        // Two waves of unrelated speed, shifted by the index, vary between 0.82 and 1.18 without
        // the torches pulsing together.
        const float flicker = 1 + 0.12f * std::sin(3 * index + 17 * now) + 0.06f * std::sin(index + 29 * now);
        _torches[i].Flame->Object().SetLocalScale(Vec2(0.55f, 0.68f * flicker) * lit);
        StageProps::Fade(*_torches[i].Glow, 0.3f * lit * flicker);
    }

    _sinceEmber += moment.Delta;
    // The timer also runs before embers are allowed, so the first can leave as soon as the act is
    // reached. Setting it to zero rather than subtracting means that a long frame gives one ember,
    // not a burst.
    if (night > 0.5f && _sinceEmber > SecondsPerEmber && moment.Reached(FestivalAct::Kovalune)) {
        _sinceEmber = 0;
        EmitEmber();
    }
    _embers.Tick(moment.Delta);
}

Torches::Torch Torches::Place(const FestivalArt& art, Vec2 foot, float scale) const {
    const int order = DepthSort::Order(foot.y);
    const SpriteRenderer& post = _props.Add("Torche", art.Torch, foot, scale, order);
    // The sprite's pivot is at its foot, so 95% of the scaled height above the foot is just under
    // the top of the post.
    const Vec2 mouth = foot + Vec2(0, 0.95f * post.Size().y * scale);
    return {&_props.Add("Flamme", art.Flame, mouth, 1, order + 1),
            &_props.Add("Lueur", ProceduralSprites::SoftGlow(), mouth, 4.5f * scale, DepthSort::Flying - 1, TorchLight),
            mouth};
}

void Torches::EmitEmber() {
    Random& chance = _props.Chance();
    const Torch& torch = _torches[chance.NextBits() % _torches.size()];
    _embers.Emit({.Position = torch.Mouth + chance.InsideUnitDisc() * 0.15f,
                  .Velocity = {chance.Range(-0.2f, 0.2f), chance.Range(0.5f, 1.1f)},
                  .Size = chance.Range(0.08f, 0.16f),
                  .Growth = -0.4f,
                  .Life = chance.Range(1.2f, 2.4f),
                  .Color = {1, 0.6f, 0.2f, 0.9f}});
}

}
