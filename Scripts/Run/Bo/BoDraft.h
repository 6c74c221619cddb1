#pragma once

#include "Scripts/Run/Bo/BoDefinition.h"

#include <span>
#include <vector>

namespace Kovalune::Run::Bo::BoDraft {

/// The talismans offered at a veillée: at most `count` of those in `pool` that are unlocked and not yet taken.
/// The same arguments give the same offer on every device.
std::vector<const BoDefinition*> Draw(std::span<const BoDefinition> pool, std::span<const std::string> unlocked,
                                      std::span<const std::string> taken, int count, int seed);

}
