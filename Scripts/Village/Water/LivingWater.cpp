/*
 * Slides a tiled surface, sways floating decor and renews the glints of the moon. Flow prepares
 * them, and Update places surface and decor from stored homes and the game clock, so that no error
 * adds up from frame to frame. The derived class chooses through MoonSpot where a glint is born.
 */
#include "Scripts/Village/Water/LivingWater.h"

#include "Scripts/Core/DepthSort.h"
#include "Scripts/Core/ProceduralSprites.h"
#include "Scripts/Village/AddSprite.h"

namespace Kovalune::Village {

using namespace Engine;
using namespace Core;

namespace {

constexpr float SwaySpeed = 1.1f;
constexpr float SwayReach = 0.07f;
constexpr float SwayDegrees = 1.8f;
constexpr int MoonGlints = 14;
constexpr Color MoonTint{0.66f, 0.86f, 0.9f, 0.28f};

}

// Home is read here, so the body must already stand in its place.
LivingWater::Drifter::Drifter(Engine::Object& body, float phase) : Body(&body), Home(body.Position()), Phase(phase) {}

void LivingWater::Flow(SpriteRenderer* surface, float current, const std::vector<Engine::Object*>& floating) {
    _current = current;
    if (surface && surface->IsTiled()) {
        _surface = &surface->Object();
        _surfaceHome = _surface->LocalPosition();
        _tileWidth = surface->Sprite()->Size().x;
        // One tile more, so that sliding never uncovers an edge.
        surface->SetTiledSize(surface->Size() + Vec2(_tileWidth, 0));
    }
    for (Engine::Object* body : floating)
        _floating.emplace_back(*body, RandomPhase());
    _moon = CreateGlints("Éclat", ProceduralSprites::SoftGlow(), MoonGlints, {.Tint = MoonTint, .Drift = {current, 0}});
}

std::vector<WaterGlint> LivingWater::CreateGlints(const char* name, const Sprite* sprite, int count,
                                                  const WaterGlint::Look& look) {
    std::vector<WaterGlint> glints;
    for (int i = 0; i < count; ++i)
        glints.emplace_back(AddSprite(Object(), name, sprite, {}, MaterialLibrary::Unlit, DepthSort::GroundDecal - 1),
                            look);
    return glints;
}

Vec2 LivingWater::RandomPoint(const Rect& area) const {
    const float x = Chance().Range(area.XMin(), area.XMax());
    return {x, Chance().Range(area.YMin(), area.YMax())};
}

void LivingWater::Update() {
    const float now = Time().Now();
    // The offset runs from minus half a tile to plus half, within the tile added by Flow. With a
    // tile 4 wide and a current of 0.16, it is -0.4 after 10 s; at 25 s it jumps from 2 back to
    // -2, unseen because the pattern repeats.
    if (_surface)
        _surface->SetLocalPosition(_surfaceHome + Vec2(Repeat(now * _current, _tileWidth) - _tileWidth / 2, 0));

    for (const Drifter& floater : _floating) {
        const float angle = floater.Phase + SwaySpeed * now;
        floater.Body->SetPosition(floater.Home + SwayReach * Vec2(std::sin(0.6f * angle), std::sin(angle)));
        floater.Body->SetRotation(SwayDegrees * std::sin(0.8f * angle));
    }

    for (WaterGlint& glint : _moon) {
        // A new glint counts as over, so the first update gives birth to them all; their random
        // lifetimes then spread the later births.
        if (glint.IsOver()) {
            const Vec2 spot = MoonSpot();
            const float width = Chance().Range(0.35f, 1.1f);
            glint.Appear(spot, width, Chance().Range(1.2f, 3.2f));
        }
        glint.Shine();
    }
}

}
