#pragma once

#include "Engine/Scene/Component.h"

namespace Kovalune::Guardian {

/// The guardian's lives. Each loss opens a short grace, so that one crowd costs one cord.
class GuardianCords final : public Engine::Component {
public:
    Engine::Event<int> OnCordLost; ///< Carries the cords left.
    Engine::Event<> OnFallen;      ///< Follows the loss of the last cord.

    /// Gives back `Max` cords plus the bonus, and ends the grace.
    void Reset(int bonusCords);

    /// Adds cords, beyond `Max` if need be.
    void Grant(int count);

    /// Takes a cord, unless the guardian has fallen or is in grace.
    bool TryHit();

    int Max() const { return _maxCords; }
    int Remaining() const { return _remaining; }
    bool HasFallen() const { return _remaining <= 0; }
    bool IsInGrace() const { return Time().Now() < _vulnerableAt; }

private:
    int _maxCords = 3;
    float _graceSeconds = 1.2f;
    float _vulnerableAt = 0; // game time
    int _remaining = _maxCords;
};

}
