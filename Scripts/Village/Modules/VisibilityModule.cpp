/*
 * Computes the opacity of a dust veil from the clock, as waves with clear spells between them, and
 * lays it over the village as one stretched sprite. OnActivated sets the start of the cycle,
 * Opacity derives everything from that, and Update adds a faint flicker and announces each
 * thickening.
 */
#include "Scripts/Village/Modules/VisibilityModule.h"

#include "Engine/Base/Json.h"
#include "Engine/Base/Noise.h"
#include "Scripts/Core/DepthSort.h"
#include "Scripts/Core/Palette.h"
#include "Scripts/Core/ProceduralSprites.h"
#include "Scripts/Village/AddSprite.h"
#include "Scripts/Village/VillageRuntime.h"

namespace Kovalune::Village {

using namespace Engine;
using namespace Core;

namespace {

constexpr float FirstWaveDelay = 6;
constexpr float VeilMargin = 12; // both sides together
constexpr Color Dust = Lerp(Palette::Straw, Palette::Ground, 0.5f);

// Opacities.
constexpr float ThickAbove = 0.2f;
constexpr float ShimmerAbove = 0.05f;
constexpr float Shimmer = 0.12f;

}

void VisibilityModule::Map(JsonMapper& json) {
    json("maxOpacity", _maxOpacity);
    json("waveSeconds", _waveSeconds);
    json("clearSeconds", _clearSeconds);
    json("rampSeconds", _rampSeconds);
}

void VisibilityModule::OnActivated() {
    const Rect& bounds = Village().Layout().Bounds();
    _veil = &AddSprite(Object(), "Harmattan", ProceduralSprites::Square(), bounds.Center(), MaterialLibrary::Unlit,
                       DepthSort::Effects - 10, Dust.WithAlpha(0));
    _veil->Object().SetLocalScale(bounds.Size() + VeilMargin);
    _cycleStart = Time().Now() + FirstWaveDelay;
    _noiseSeed = Chance().Range(0, 50);
}

float VisibilityModule::Opacity() const {
    if (Time().Now() < _cycleStart)
        return 0;
    // By default a cycle lasts 14 + 9 = 23 seconds, and the last 9 are clear.
    const float phase = Repeat(Time().Now() - _cycleStart, _waveSeconds + _clearSeconds);
    if (phase >= _waveSeconds)
        return 0;
    const float strength = std::min(1.0f, 0.7f + 0.05f * static_cast<float>(NightNumber()));
    // The nearer end of the wave sets the ramp, so 1.25 seconds after the start or before the end
    // gives half strength.
    return _maxOpacity * strength * InverseLerp(0, _rampSeconds, std::min(phase, _waveSeconds - phase));
}

void VisibilityModule::Update() {
    const float opacity = Opacity();
    // The exchange stores the new state and yields the old one, so this holds only on the frame
    // where the veil turns thick.
    if (!std::exchange(_veiled, opacity > ThickAbove) && _veiled)
        Announce("L'harmattan se lève : suis les lampes", true);
    const float shimmer = opacity > ShimmerAbove ? Shimmer * Noise(Time().Now() * 0.35f, _noiseSeed) : 0;
    _veil->SetColor(Dust.WithAlpha(Clamp01(opacity + shimmer)));
}

}
