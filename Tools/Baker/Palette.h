#pragma once

#include "Engine/Graphics/AtlasCell.h"

namespace Baker {

/// A cell in its stored form: a palette chosen for it, then one index for each texel. Cloth and raffia have few hues,
/// so this cannot be seen, and it makes the shipped art a third of its size.
std::vector<std::uint8_t> Palettise(std::vector<Engine::Pixel> cell);

}
