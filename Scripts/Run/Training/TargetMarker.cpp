/*
 * Builds a ring and a child halo once, then lets `Show` place, pulse or hide them together; the
 * pulse only advances when `Show` is called, so a visible marker needs a call each frame.
 */
#include "Scripts/Run/Training/TargetMarker.h"

#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Scene/Object.h"
#include "Scripts/Core/DepthSort.h"
#include "Scripts/Core/MaterialLibrary.h"
#include "Scripts/Core/Palette.h"
#include "Scripts/Core/ProceduralSprites.h"

namespace Kovalune::Run::Training {

using namespace Core;

void TargetMarker::OnCreate() {
    _ring = &Object().Add<Engine::SpriteRenderer>(ProceduralSprites::Ring(0.08f), MaterialLibrary::Unlit,
                                                  DepthSort::Effects);
    Engine::Object& halo = Object().CreateChild("Halo").SetLocalScale(1.6f);
    halo.Add<Engine::SpriteRenderer>(ProceduralSprites::SoftGlow(), MaterialLibrary::Unlit, DepthSort::GroundDecal + 1,
                                     Palette::Trance.WithAlpha(0.35f));
    Show(std::nullopt);
}

void TargetMarker::Show(std::optional<Engine::Vec2> target) {
    Object().SetActive(target.has_value());
    if (!target)
        return;
    // The sine is moved from -1..1 to 0..1, so the width swings between 1.7 and 2.1.
    const float pulse = 0.5f + 0.5f * std::sin(5 * Time().Now());
    const float width = Engine::Lerp(1.7f, 2.1f, pulse);
    Object().SetPosition(*target).SetLocalScale({width, DepthSort::GroundSquash * width});
    // Only the ring's alpha pulses; the halo keeps 0.35 but grows with its parent.
    _ring->SetColor(Palette::Trance.WithAlpha(Engine::Lerp(0.5f, 0.95f, pulse)));
}

}
