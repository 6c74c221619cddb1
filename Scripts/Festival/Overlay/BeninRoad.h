#pragma once

#include "Engine/Base/Maths.h"

#include <optional>
#include <span>
#include <string_view>

/// The geography behind the festival's map. A place is a longitude and a latitude, in degrees east and north.
namespace Kovalune::Festival::BeninRoad {

inline constexpr float South = 6.1f;
inline constexpr float North = 12.3f;
inline constexpr float West = 0.7f;
inline constexpr float East = 3.9f;

/// The border, clockwise from the east end of the coast.
std::span<const Engine::Vec2> Outline();

/// Where the village of exactly that French name lies.
std::optional<Engine::Vec2> Find(std::string_view village);

}
