#pragma once

#include "Scripts/Village/VillageDefinition.h"

namespace Engine {
class Assets;
}

namespace Kovalune::Village {

/// The villages in their order of play. The catalogue owns them, and knows each by its address.
class VillageCatalog {
public:
    /// Reads "Data/Villages". The component types of the enemies and of the modules must be registered first.
    static VillageCatalog Load(Engine::Assets& assets);

    /// Replaces the villages, sorted by `UnlockOrder`.
    void SetVillages(std::vector<VillageDefinition> villages);

    const std::vector<VillageDefinition>& Villages() const { return _villages; }

    // Each of these is null when there is no such village.
    const VillageDefinition* First() const { return _villages.empty() ? nullptr : &_villages.front(); }
    const VillageDefinition* Find(std::string_view frenchName) const;
    const VillageDefinition* Next(const VillageDefinition& current) const;

    /// -1 for a village that is not one of this catalogue's.
    int IndexOf(const VillageDefinition& village) const;

private:
    std::vector<VillageDefinition> _villages;
};

}
