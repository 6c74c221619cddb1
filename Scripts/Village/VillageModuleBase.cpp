/*
 * Hands a module the night's objects before its own start-up runs.
 */
#include "Scripts/Village/VillageModuleBase.h"

#include "Scripts/Core/DrumConductor.h"
#include "Scripts/Guardian/GuardianCords.h"
#include "Scripts/Village/VillageRuntime.h"

namespace Kovalune::Village {

using namespace Engine;

void VillageModuleBase::Activate(VillageRuntime& village, int nightNumber, Core::DrumConductor& drum,
                                 Kovalune::Guardian::GuardianCords& cords) {
    // All four are stored before `OnActivated`, because the protected accessors read them and a
    // module may use them right there.
    _village = village;
    _nightNumber = nightNumber;
    _drum = drum;
    _cords = cords;
    OnActivated();
}

Kovalune::Guardian::GuardianController& VillageModuleBase::Guardian() const {
    return _village->Guardian();
}

}
