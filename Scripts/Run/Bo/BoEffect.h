#pragma once

#include "Engine/Base/Enum.h"

#include <array>

namespace Kovalune::Run::Bo {

/// The power of a talisman, named after the deity that it is placed under.
enum class BoEffect {
    LegbaCrossroads,   ///< A statuette slows the enemies near the plaza.
    LegbaMessenger,    ///< More cowries.
    DanRainbow,        ///< The guardian bounces off walls.
    DanTrail,          ///< A dash leaves a trail that dispels.
    HeviossoLightning, ///< A perfect dash strikes the nearest enemies.
    HeviossoThunder,   ///< A faster dash.
    SakpataEarth,      ///< One more cord.
    SakpataHealing,    ///< Perfect dashes give taken houses back.
    GouForge,          ///< A wider aura.
    GouBlade,          ///< A dash dispels what it passes through.
    MamiWataWave,      ///< Lamps are relit from farther away.
    FaDestiny,         ///< A wider perfect window.
};

constexpr auto EnumNames(BoEffect) {
    return std::array{"LegbaCrossroads",   "LegbaMessenger",  "DanRainbow",   "DanTrail",
                      "HeviossoLightning", "HeviossoThunder", "SakpataEarth", "SakpataHealing",
                      "GouForge",          "GouBlade",        "MamiWataWave", "FaDestiny"};
}

}
