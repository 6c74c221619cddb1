#pragma once

#include "Engine/Base/Maths.h"

/// Drawing orders. The world is seen from a raised front view: what stands lower on the screen is nearer, and is drawn
/// later. Fixed layers lie below and above everything that stands; add small offsets to them.
namespace Kovalune::Core::DepthSort {

inline constexpr int Ground = -32000;
inline constexpr int Water = -31000;
inline constexpr int GroundDecal = -30000;
inline constexpr int Flying = 25000;
inline constexpr int Effects = 30000;

/// The height, for a width of 1, of a circle that lies flat on the ground.
inline constexpr float GroundSquash = 0.55f;

/// The order of something that stands at world height `y`.
inline int Order(float y, int offset = 0) {
    constexpr float StepsPerUnit = 100;
    constexpr int Limit = 20000; // keeps clear of the fixed layers
    return offset + std::clamp(Engine::RoundToInt(-y * StepsPerUnit), -Limit, Limit);
}

}
