#pragma once

#include "Scripts/Village/VillageDefinition.h"
#include "Scripts/Village/VillageLayout.h"

#include <span>

namespace Kovalune::Village::VillageLayoutBuilder {

/// A little more than the guardian's body, so that a valid street is never a squeeze.
inline constexpr float GuardianRadius = 0.65f;

/// Lays a village out, trying again until every house can be reached. The same definition and seed give the same
/// layout on every device: changing the order of the draws changes every ranked night.
///
/// A city grid or streets keep their houses off the tracks, with rows added until the rest of the grid holds them
/// all; a village with no track is laid out exactly as if tracks did not exist.
VillageLayout Build(const VillageDefinition& definition, int seed, std::span<const Track> tracks = {});

}
