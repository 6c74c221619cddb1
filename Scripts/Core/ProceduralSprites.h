#pragma once

#include "Engine/Base/Color.h"
#include "Engine/Graphics/Sprite.h"

#include <span>

/// Shapes drawn in code, each one world unit across around its centre. A shape is drawn when first asked for and lasts
/// for the whole run; the result is never null. Those with arguments are looked up by name, so keep the result rather
/// than asking every frame.
namespace Kovalune::Core::ProceduralSprites {

inline constexpr int Size = 128; ///< Pixels.
inline constexpr float PixelsPerUnit = 128;

// White, to be tinted.

const Engine::Sprite* Disc();
const Engine::Sprite* SoftGlow();
const Engine::Sprite* Square();

/// `thickness` is a fraction of the radius, and counts to two decimals.
const Engine::Sprite* Ring(float thickness);

// In their own colours. Colours that differ only by their alpha give the same sprite.

/// A round spirit with a paler rim.
const Engine::Sprite* ShadowWithEyes(Engine::Color shadow, Engine::Color eyes);
const Engine::Sprite* Statuette(Engine::Color wood);
const Engine::Sprite* Cowrie();

/// The colours, one at least, take turns counter-clockwise from the left.
const Engine::Sprite* StripedDisc(std::span<const Engine::Color> colors, int sectors);

}
