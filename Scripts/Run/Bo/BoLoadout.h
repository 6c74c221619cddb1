/*
 * Packs talisman powers into a bit mask and turns them into the numbers and flags that a night is
 * played with. A power that is absent gives a neutral value, 1 for a multiplier and 0 for a bonus,
 * so callers can apply the results without asking Has first. Nothing changes the mask after
 * construction except assigning a whole loadout.
 */
#pragma once

#include "Scripts/Guardian/GuardianModifiers.h"
#include "Scripts/Run/Bo/BoEffect.h"

#include <initializer_list>
#include <span>

namespace Kovalune::Run::Bo {

/// The talisman powers carried into a night. A power counts once, however many talismans give it.
class BoLoadout {
public:
    static constexpr float ForgeAuraMultiplier = 1.3f;
    static constexpr float ThunderDashMultiplier = 1.4f;
    static constexpr float DestinyWindowBonus = 0.04f; ///< Seconds.
    static constexpr float MessengerCowrieMultiplier = 1.25f;
    static constexpr float WaveRelightMultiplier = 1.6f;

    static BoLoadout Empty() { return {}; }

    BoLoadout() = default;
    BoLoadout(std::initializer_list<BoEffect> effects) : BoLoadout(std::span(effects)) {}

    explicit BoLoadout(std::span<const BoEffect> effects) {
        for (const BoEffect effect : effects)
            _effects |= Bit(effect);
    }

    bool Has(BoEffect effect) const { return (_effects & Bit(effect)) != 0; }

    int ExtraCords() const { return Has(BoEffect::SakpataEarth) ? 1 : 0; }
    float CowrieMultiplier() const { return Has(BoEffect::LegbaMessenger) ? MessengerCowrieMultiplier : 1; }
    float RelightMultiplier() const { return Has(BoEffect::MamiWataWave) ? WaveRelightMultiplier : 1; }

    // Designated initializers must follow the order in which GuardianModifiers declares its
    // fields.
    Guardian::GuardianModifiers Modifiers() const {
        return {.AuraMultiplier = Has(BoEffect::GouForge) ? ForgeAuraMultiplier : 1,
                .DashSpeedMultiplier = Has(BoEffect::HeviossoThunder) ? ThunderDashMultiplier : 1,
                .PerfectWindowBonus = Has(BoEffect::FaDestiny) ? DestinyWindowBonus : 0,
                .BouncyWalls = Has(BoEffect::DanRainbow),
                .DashPierces = Has(BoEffect::GouBlade)};
    }

    /// Whether `BoNightEffects` has anything to do.
    bool NeedsNightEffects() const {
        // Must name each power that BoNightEffects tests for, or a loadout with that power alone
        // would report nothing to do.
        return Has(BoEffect::LegbaCrossroads) || Has(BoEffect::DanTrail) || Has(BoEffect::HeviossoLightning) ||
               Has(BoEffect::SakpataHealing);
    }

    // Compares the masks, so the order and the repeats of the effects passed in make no
    // difference.
    bool operator==(const BoLoadout&) const = default;

private:
    // The bit is the effect's position in the enum: SakpataEarth, at position 6, gives 1 << 6 =
    // 64.
    static constexpr unsigned Bit(BoEffect effect) { return 1u << static_cast<unsigned>(effect); }

    unsigned _effects = 0;
};

}
