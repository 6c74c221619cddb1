#pragma once

#include "Scripts/Guardian/GuardianModifiers.h"

namespace Kovalune::Guardian {

/// What sets one guardian of the brotherhood, or one weekly rule, apart.
struct GuardianTraits {
    float Speed = 1;    ///< Multiplies the top speed.
    float Aura = 1;     ///< Multiplies the aura's radius.
    float Dash = 1;     ///< Multiplies the dash's speed.
    float Rhythm = 0;   ///< Seconds added to the perfect window.
    int ExtraCords = 0; ///< Added at the start of each night.

    static const GuardianTraits Neutral;

    static constexpr GuardianTraits Combine(const GuardianTraits& a, const GuardianTraits& b) {
        return {a.Speed * b.Speed, a.Aura * b.Aura, a.Dash * b.Dash, a.Rhythm + b.Rhythm, a.ExtraCords + b.ExtraCords};
    }

    constexpr GuardianModifiers Modifiers() const {
        return {.AuraMultiplier = Aura,
                .DashSpeedMultiplier = Dash,
                .PerfectWindowBonus = Rhythm,
                .SpeedMultiplier = Speed};
    }

    bool operator==(const GuardianTraits&) const = default;
};

inline constexpr GuardianTraits GuardianTraits::Neutral{};

}
