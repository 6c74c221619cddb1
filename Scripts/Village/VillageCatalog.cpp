/*
 * Keeps the villages sorted by unlock order and hands out pointers into its own vector.
 * `SetVillages` replaces that vector, so pointers taken before it no longer hold.
 */
#include "Scripts/Village/VillageCatalog.h"

#include "Engine/Assets/Assets.h"

#include <algorithm>

namespace Kovalune::Village {

VillageCatalog VillageCatalog::Load(Engine::Assets& assets) {
    VillageCatalog catalog;
    catalog.SetVillages(assets.LoadFolder<VillageDefinition>("Villages"));
    return catalog;
}

void VillageCatalog::SetVillages(std::vector<VillageDefinition> villages) {
    _villages = std::move(villages);
    // Stable, so villages that share an `UnlockOrder` keep the order in which they came.
    std::ranges::stable_sort(_villages, {}, &VillageDefinition::UnlockOrder);
}

const VillageDefinition* VillageCatalog::Find(std::string_view frenchName) const {
    const auto found = std::ranges::find(_villages, frenchName, &VillageDefinition::FrenchName);
    return found == _villages.end() ? nullptr : &*found;
}

const VillageDefinition* VillageCatalog::Next(const VillageDefinition& current) const {
    // The index test comes first because stepping the pointer by one only makes sense inside this
    // vector; a copy of a village yields null.
    return IndexOf(current) < 0 || &current == &_villages.back() ? nullptr : &current + 1;
}

int VillageCatalog::IndexOf(const VillageDefinition& village) const {
    for (std::size_t i = 0; i < _villages.size(); ++i)
        if (&_villages[i] == &village)
            return static_cast<int>(i);
    return -1;
}

}
