#pragma once

#include "Scripts/Guardian/SpinState.h"

namespace Kovalune::Guardian {

struct SpinSettings {
    float TranceSpeed = 9;         ///< World units per second that count as full spin.
    float RiseRate = 3;            ///< Energy per second.
    float DecayRate = 1;           ///< Energy per second.
    float DormantBelow = 0.15f;    ///< Energy.
    float TranceAbove = 0.85f;     ///< Energy from which the trance charges.
    float TranceBreakBelow = 0.6f; ///< Energy.
    float TranceHoldSeconds = 2;   ///< The charge that brings the trance.

    static const SpinSettings Default;
};

inline constexpr SpinSettings SpinSettings::Default{};

/// Turns speed into spin energy, and energy into the guardian's state.
class SpinStateMachine {
public:
    SpinStateMachine(const SpinSettings& settings, float initialEnergy);

    void Tick(float speed, float deltaTime);

    /// Straight into trance, at full energy.
    void Surge();

    SpinState State() const { return _state; }

    /// From 0 to 1.
    float Energy() const { return _energy; }

    /// How much of the trance is charged, from 0 to 1.
    float TranceProgress() const;

private:
    SpinState Resolve(float deltaTime);

    SpinSettings _settings;
    float _energy;
    float _tranceCharge = 0; // seconds
    SpinState _state = SpinState::Awake;
};

}
