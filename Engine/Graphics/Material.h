#pragma once

#include <cstdint>

namespace Engine {

/// How a sprite takes the scene's light.
enum class Material : std::uint8_t {
    Lit,   ///< Multiplied by the lights and by the scene's veil.
    Unlit, ///< Shown in its own colours.
};

}
