#pragma once

#include "Scripts/Village/VillageLayout.h"

namespace Kovalune::Village::LayoutValidator {

/// The side of the cells in which the walk is tried, in world units.
inline constexpr float CellSize = 0.35f;

/// Whether a guardian of this radius can walk from the plaza to every house.
bool AllHousesReachable(const VillageLayout& layout, float guardianRadius);

}
