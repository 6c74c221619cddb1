/*
 * Counts lives against a grace deadline in game time. A hit updates both before it raises an
 * event, so listeners read the new state.
 */
#include "Scripts/Guardian/GuardianCords.h"

namespace Kovalune::Guardian {

void GuardianCords::Reset(int bonusCords) {
    _remaining = _maxCords;
    _vulnerableAt = 0;
    Grant(bonusCords);
}

void GuardianCords::Grant(int count) {
    _remaining = Engine::SaturatingAdd(_remaining, std::max(count, 0));
}

bool GuardianCords::TryHit() {
    if (HasFallen() || IsInGrace())
        return false;
    --_remaining;
    _vulnerableAt = Time().Now() + _graceSeconds;
    OnCordLost.Raise(_remaining);
    if (HasFallen())
        OnFallen.Raise();
    return true;
}

}
