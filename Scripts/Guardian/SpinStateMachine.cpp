/*
 * Turns speed into an energy between 0 and 1, and that energy into a state. Tick moves the energy
 * first and resolves the state from the new value, so both belong to the same frame. Surge skips
 * the charging and sets energy, state and charge together.
 */
#include "Scripts/Guardian/SpinStateMachine.h"

#include "Engine/Base/Maths.h"

#include <algorithm>

namespace Kovalune::Guardian {

using Engine::Clamp01;

SpinStateMachine::SpinStateMachine(const SpinSettings& settings, float initialEnergy)
    : _settings(settings), _energy(Clamp01(initialEnergy)) {}

void SpinStateMachine::Tick(float speed, float deltaTime) {
    const float target = Clamp01(speed / _settings.TranceSpeed);
    const float rate = target > _energy ? _settings.RiseRate : _settings.DecayRate;
    // By default, stopping dead at full energy ends a trance after about 0.4 seconds, once the
    // energy falls under 0.6.
    _energy = Engine::MoveTowards(_energy, target, rate * deltaTime);
    _state = Resolve(deltaTime);
}

void SpinStateMachine::Surge() {
    _energy = 1;
    _state = SpinState::Trance;
    _tranceCharge = _settings.TranceHoldSeconds;
}

float SpinStateMachine::TranceProgress() const {
    return Clamp01(_tranceCharge / _settings.TranceHoldSeconds);
}

SpinState SpinStateMachine::Resolve(float deltaTime) {
    if (_state == SpinState::Trance) {
        if (_energy >= _settings.TranceBreakBelow)
            return SpinState::Trance;
        // The code below then picks Awake or Dormant in the same tick, and a new trance charges
        // from nothing.
        _tranceCharge = 0;
    }
    if (_energy < _settings.DormantBelow) {
        _tranceCharge = 0;
        return SpinState::Dormant;
    }
    if (_energy >= _settings.TranceAbove) {
        _tranceCharge += deltaTime;
        return _tranceCharge >= _settings.TranceHoldSeconds ? SpinState::Trance : SpinState::Awake;
    }
    // A short slowdown drains the charge rather than losing it.
    _tranceCharge = std::max(0.0f, _tranceCharge - deltaTime);
    return SpinState::Awake;
}

}
