/*
 * Layers a night sky, a dawn sky, stars, a moon and a sun, then blends from night to dawn with a
 * single value. The constructor creates the sprites and scatters the stars at random; Tick sets
 * their alpha and moves the sun. The night cloth is never faded: the dawn cloth, one order above,
 * covers it as it turns opaque.
 */
#include "Scripts/Festival/Stage/Sky.h"

#include "Scripts/Core/DepthSort.h"
#include "Scripts/Core/ProceduralSprites.h"

namespace Kovalune::Festival {

using namespace Engine;
using namespace Core;

namespace {

constexpr Vec2 SkySize{14, 16};
// With a height of 16 the cloth spans y from 0.8 to 16.8, so its lower edge lies below the foot of
// the houses at 1.4.
constexpr Vec2 SkyCenter{0, 8.8f};
constexpr int StarCount = 70;

/// Where the sun starts, behind the house row, and how far it has risen at full dawn. The dawn sky's painted rays
/// meet where its rise ends.
constexpr Vec2 SunRising{-1.1f, 0.2f};
constexpr float SunClimb = 3.9f;

constexpr Color MoonTone{1, 0.95f, 0.8f};
constexpr Color SunTone{1, 0.62f, 0.32f};

constexpr int StarOrder = DepthSort::Ground + 2;
constexpr int HaloOrder = DepthSort::Ground + 3;
constexpr int OrbOrder = DepthSort::Ground + 4;

}

Sky::Sky(StageProps props, const FestivalArt& art, StageFrame frame) : _props(props) {
    const Sprite* glow = ProceduralSprites::SoftGlow();
    const Sprite* disc = ProceduralSprites::Disc();

    AddCloth("Ciel de nuit", art.NightSky, 0);
    _dawnSky = &AddCloth("Ciel d'aube", art.DawnSky, 1);
    for (int i = 0; i < StarCount; ++i) {
        const Vec2 place{props.Chance().Range(-5.2f, 5.2f), props.Chance().Range(3.2f, 20)};
        _stars.push_back(&props.Add("Étoile", glow, place, props.Chance().Range(0.06f, 0.2f), StarOrder));
    }

    // One unit under the top of the view: at a half height of 8 the moon hangs at y = 7.
    const Vec2 moon(-3.5f, frame.HalfHeight - 1);
    _moon = {&props.Add("Halo de lune", glow, moon, 4.4f, HaloOrder, MoonTone),
             &props.Add("Lune", disc, moon, 1.1f, OrbOrder, MoonTone)};
    // The sun's position is left at zero because Tick sets it from the dawn value.
    _sun = {&props.Add("Halo du soleil", glow, {}, 9, HaloOrder, SunTone),
            &props.Add("Soleil", disc, {}, 2.4f, OrbOrder, SunTone)};
}

void Sky::Tick(float dawn) {
    const float night = 1 - dawn;
    StageProps::Fade(*_dawnSky, dawn);

    for (std::size_t i = 0; i < _stars.size(); ++i) {
        // Five paces, from 1 to 2.6, and a phase taken from the index keep the stars from
        // twinkling together. The wave below stays between 0.1 and 1 before the night scales it.
        const float pace = 1 + 0.4f * static_cast<float>(i % 5);
        StageProps::Fade(*_stars[i], night * (0.55f + 0.45f * std::sin(pace * _props.Now() + static_cast<float>(i))));
    }
    StageProps::Fade(*_moon.Disc, night);
    StageProps::Fade(*_moon.Halo, 0.3f * night);

    const Vec2 sun = SunRising + Vec2(0, SunClimb * Clamp01(dawn));
    _sun.Disc->Object().SetLocalPosition(sun);
    _sun.Halo->Object().SetLocalPosition(sun);
    // The disc is opaque by half dawn, when the sun has climbed to 0.2 + 1.95 = 2.15; the halo
    // goes on brightening to the end.
    StageProps::Fade(*_sun.Disc, Clamp01(2 * dawn));
    StageProps::Fade(*_sun.Halo, 0.55f * dawn);
}

SpriteRenderer& Sky::AddCloth(std::string name, const Sprite* sprite, int layer) {
    SpriteRenderer& cloth = _props.Add(std::move(name), sprite, SkyCenter, 1, DepthSort::Ground + layer);
    // Without a sprite there is no size to divide by, and the cloth keeps a scale of 1.
    if (sprite)
        cloth.Object().SetLocalScale(SkySize / sprite->Size());
    return cloth;
}

}
