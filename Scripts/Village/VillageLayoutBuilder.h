#pragma once

#include "Scripts/Village/VillageDefinition.h"
#include "Scripts/Village/VillageLayout.h"

namespace Kovalune::Village::VillageLayoutBuilder {

/// A little more than the guardian's body, so that a valid street is never a squeeze.
inline constexpr float GuardianRadius = 0.65f;

/// Lays a village out, trying again until every house can be reached. The same definition and seed give the same
/// layout on every device: changing the order of the draws changes every ranked night.
VillageLayout Build(const VillageDefinition& definition, int seed);

}
