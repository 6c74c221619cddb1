/*
 * Lays out the water along a shore and animates its waves, fish rings and path of moonlight. Fill
 * first records the shore line, the open water and the moon's place, because the helpers that add
 * the layers read them. It ends with Flow, which takes over the surface and the floating decor.
 * From then on Update runs the shared animation, then the waves and the rings, both of which stay
 * empty for the kinds of water that have none.
 */
#include "Scripts/Village/Water/ShoreWater.h"

#include "Engine/Graphics/Lights.h"
#include "Scripts/Core/DepthSort.h"
#include "Scripts/Core/ProceduralSprites.h"
#include "Scripts/Village/AddSprite.h"
#include "Scripts/Village/VillageArt.h"
#include "Scripts/Village/VillageRuntime.h"

namespace Kovalune::Village {

using namespace Engine;
using namespace Core;

namespace {

// Where glints and fish appear, below the shore line.
constexpr float OpenWaterTop = 1;
constexpr float OpenWaterDepth = 9;

constexpr float MoonPathAt = 0.74f; // across the village's width
constexpr float MoonPathWidth = 1.6f;
constexpr float MoonPathShare = 0.6f; // of the glints
constexpr float MoonlightDepth = 3.5f;
constexpr float MoonlightRadius = 10;
constexpr float MoonlightIntensity = 0.75f;
constexpr float MoonlightFalloff = 0.6f;
constexpr Color MoonlightTint{0.74f, 0.88f, 0.96f, 1};

constexpr int Waves = 2;
constexpr float WaveSeconds = 8;
constexpr float WaveStart = -5.5f; // from the shore line
constexpr float WaveEnd = 0.1f;
constexpr float WaveOpacity = 0.5f;

constexpr int FishRings = 4;
constexpr float FishRingWidth = 0.2f;
constexpr float FishRingSeconds = 2.4f;
constexpr WaterGlint::Look FishRingLook{.Tint = {0.7f, 0.92f, 0.86f, 0.22f}, .Flatness = 0.42f, .Growth = 7};

/// World units per second.
float CurrentOf(WaterKind kind) {
    switch (kind) {
    case WaterKind::Sea: return 0.12f;
    case WaterKind::River: return 0.7f;
    default: return 0.08f;
    }
}

}

void ShoreWater::Fill(const VillageRuntime& village, const Rect& area, const std::vector<Engine::Object*>& floating) {
    const WaterKind kind = village.Definition().Water;
    const VillageArt& art = *village.Art();
    const WaterSet set = art.Water(kind);
    const Rect& bounds = village.Layout().Bounds();
    _shoreY = area.YMax();
    // One unit wider than the village on either side, and from 1 to 9 below the shore line, so
    // that nothing is born on the bank.
    _openWater =
        Rect::FromCorners({bounds.XMin() - 1, _shoreY - OpenWaterDepth}, {bounds.XMax() + 1, _shoreY - OpenWaterTop});
    _moonX = bounds.XMin() + MoonPathAt * bounds.Width;

    SpriteRenderer* surface = nullptr;
    // Only the height shrinks, which lowers the top edge and leaves the bottom where it was.
    if (set.Surface)
        surface = &AddTiles("Surface", *set.Surface, {area.X, area.Y, area.Width, area.Height - SurfaceInset},
                            DepthSort::Water);
    if (set.Shore)
        AddBand("Rive", *set.Shore, area.Center().x, area.Width, DepthSort::Water + 1);
    AddMoonlight();
    if (kind == WaterKind::Lake)
        _fishRings = CreateGlints("Rond dans l'eau", ProceduralSprites::Ring(0.08f), FishRings, FishRingLook);
    if (kind == WaterKind::Sea && art.Wave)
        AddWaves(*art.Wave, area);
    Flow(surface, CurrentOf(kind), floating);
}

SpriteRenderer& ShoreWater::AddTiles(const char* name, const Sprite& sprite, const Rect& area, int order) {
    SpriteRenderer& tiles = AddSprite(Object(), name, &sprite, area.Center(), MaterialLibrary::Lit, order);
    tiles.SetTiledSize(area.Size());
    return tiles;
}

SpriteRenderer& ShoreWater::AddBand(const char* name, const Sprite& sprite, float centerX, float width, int order) {
    // Centred on the shore line, half above and half below. The height is the sprite's own, so
    // that it repeats only sideways.
    return AddTiles(name, sprite, Rect::Around({centerX, _shoreY}, {width, sprite.Size().y}), order);
}

void ShoreWater::AddWaves(const Sprite& sprite, const Rect& area) {
    const float tile = sprite.Size().x;
    for (int i = 0; i < Waves; ++i) {
        // The extra tile of width makes up for this shift: the first band still reaches the right
        // edge of the area.
        const float shift = i == 0 ? -tile / 2 : 0; // so that the two crests differ
        _waves.push_back(&AddBand("Vague", sprite, area.Center().x + shift, area.Width + tile, DepthSort::Water + 2));
    }
    // Puts the waves in place at once, without waiting for the first update.
    RollWaves();
}

void ShoreWater::AddMoonlight() {
    Object()
        .CreateChild("Clair de lune")
        .SetLocalPosition({_moonX, _shoreY - MoonlightDepth})
        .Add<PointLight>(MoonlightTint, MoonlightIntensity, MoonlightRadius, MoonlightFalloff);
}

void ShoreWater::Rise(float height) {
    // The height is absolute, not added to the last one: calling this twice with 2 leaves the
    // water at 2.
    Object().SetLocalPosition({0, height});
}

Vec2 ShoreWater::MoonSpot() {
    Vec2 spot = RandomPoint(_openWater);
    if (Chance().Real() < MoonPathShare) {
        // The sum of two draws is densest in the middle of the path.
        const float first = Chance().Real();
        // The sum less one lies between -1 and 1, so that the glint falls within 1.6 of the moon's
        // line. Draws of 0.5 and 0.75 put it 0.4 to the right.
        spot.x = _moonX + (first + Chance().Real() - 1) * MoonPathWidth;
    }
    return spot;
}

void ShoreWater::Update() {
    LivingWater::Update();
    RollWaves();
    RingFish();
}

void ShoreWater::RollWaves() {
    for (std::size_t i = 0; i < _waves.size(); ++i) {
        // The waves share one cycle of 8 s, half a cycle apart, so that one sets out every 4 s.
        const float age = Repeat(Time().Now() / WaveSeconds + static_cast<float>(i) / Waves, 1);
        const float left = 1 - age;
        Engine::Object& wave = _waves[i]->Object();
        // The square slows the wave as it nears the shore: halfway through its life it has covered
        // three quarters of the way, from -5.5 to -1.3.
        wave.SetLocalPosition({wave.LocalPosition().x, _shoreY + Lerp(WaveStart, WaveEnd, 1 - left * left)});
        // Fades in over the first 3.2 s and out over the last 2 s, which hides the jump back to
        // the start.
        _waves[i]->SetColor(Color::White().WithAlpha(WaveOpacity * SmoothStep(age / 0.4f) * SmoothStep(left / 0.25f)));
    }
}

void ShoreWater::RingFish() {
    for (WaterGlint& ring : _fishRings) {
        // The rings share one clock, so that two births are at least 0.8 s apart. Four rings of
        // 2.4 s are then enough for one to be free whenever a birth is due.
        if (ring.IsOver() && Time().Now() >= _nextFishAt) {
            _nextFishAt = Time().Now() + Chance().Range(0.8f, 3);
            ring.Appear(RandomPoint(_openWater), FishRingWidth, FishRingSeconds);
        }
        ring.Shine();
    }
}

}
