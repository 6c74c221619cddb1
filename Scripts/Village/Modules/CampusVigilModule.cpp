/*
 * Keeps one deadline for each house, in the order of the village's list, and relights a lamp when
 * its deadline passes. Lamp events set and cancel the deadlines, while Update only looks for those
 * that are due.
 */
#include "Scripts/Village/Modules/CampusVigilModule.h"

#include "Engine/Base/Json.h"
#include "Scripts/Village/VillageRuntime.h"

namespace Kovalune::Village {

using namespace Engine;

void CampusVigilModule::Map(JsonMapper& json) {
    json("relightSeconds", _relightSeconds);
}

void CampusVigilModule::OnActivated() {
    _relightAt.assign(Village().Houses().size(), Infinity);
    Village().OnLampChanged.Subscribe(*this, &CampusVigilModule::HandleLampChanged);
}

void CampusVigilModule::OnNightEnded() {
    Village().OnLampChanged.Unsubscribe(*this);
}

void CampusVigilModule::HandleLampChanged(Lamp& lamp, LampState state) {
    // Any state other than out cancels the deadline, so a lamp relit by someone else isn't relit
    // again.
    for (std::size_t i = 0; i < _relightAt.size(); ++i)
        if (&Village().Houses()[i]->Lamp() == &lamp)
            _relightAt[i] = state == LampState::Out ? Time().Now() + _relightSeconds : Infinity;
}

void CampusVigilModule::Update() {
    for (std::size_t i = 0; i < _relightAt.size(); ++i) {
        if (Time().Now() < _relightAt[i])
            continue;
        // Cleared first, so that the deadline fires once. For a taken house it is simply dropped.
        _relightAt[i] = Infinity;
        if (House& house = *Village().Houses()[i]; !house.IsTaken())
            house.Lamp().Relight();
    }
}

}
