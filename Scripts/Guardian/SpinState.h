#pragma once

#include <array>

namespace Kovalune::Guardian {

enum class SpinState {
    Dormant, ///< Too slow: no aura, and lamps are not relit.
    Awake,
    Trance, ///< Reached by spinning hard for a while, or at once by a perfect dash.
};

constexpr auto EnumNames(SpinState) {
    return std::array{"Dormant", "Awake", "Trance"};
}

/// The grade of a dash.
enum class SpinTiming {
    Normal,
    Perfect, ///< On the drum's beat.
};

}
