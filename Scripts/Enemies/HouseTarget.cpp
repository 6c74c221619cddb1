/*
 * Keeps one chosen house from frame to frame, and asks the village again when the interval ends or
 * the house no longer qualifies.
 */
#include "Scripts/Enemies/HouseTarget.h"

#include "Scripts/Village/House.h"
#include "Scripts/Village/VillageRuntime.h"

namespace Kovalune::Enemies {

Village::House* HouseTarget::Follow(Village::VillageRuntime& village, Engine::Vec2 from, float now,
                                    float retargetSeconds) {
    if (now >= _retargetAt || !IsStillWanted()) {
        Village::House* open = _preference == Preference::OpenThenLit ? village.NearestOpenHouse(from) : nullptr;
        _house = open ? open : village.NearestLitHouse(from);
        _retargetAt = now + retargetSeconds;
    }
    return _house.Get();
}

bool HouseTarget::IsStillWanted() const {
    // With `OpenThenLit` a lit house stays wanted, so another that opens is noticed only at the
    // next interval.
    return _house && !_house->IsTaken() && !(_preference == Preference::Lit && _house->IsOpen());
}

}
