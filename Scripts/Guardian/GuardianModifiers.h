#pragma once

namespace Kovalune::Guardian {

/// What the talismans and the guardian's traits change in it for one night.
struct GuardianModifiers {
    float AuraMultiplier = 1;
    float DashSpeedMultiplier = 1;
    float PerfectWindowBonus = 0; ///< Seconds, on either side of the beat.
    bool BouncyWalls = false;
    bool DashPierces = false; ///< A dash dispels the enemies it touches, if they can be pierced.
    float SpeedMultiplier = 1;

    static const GuardianModifiers None;

    static constexpr GuardianModifiers Combine(const GuardianModifiers& a, const GuardianModifiers& b) {
        return {
            .AuraMultiplier = a.AuraMultiplier * b.AuraMultiplier,
            .DashSpeedMultiplier = a.DashSpeedMultiplier * b.DashSpeedMultiplier,
            .PerfectWindowBonus = a.PerfectWindowBonus + b.PerfectWindowBonus,
            .BouncyWalls = a.BouncyWalls || b.BouncyWalls,
            .DashPierces = a.DashPierces || b.DashPierces,
            .SpeedMultiplier = a.SpeedMultiplier * b.SpeedMultiplier,
        };
    }

    bool operator==(const GuardianModifiers&) const = default;
};

inline constexpr GuardianModifiers GuardianModifiers::None{};

}
