#pragma once

#include "Scripts/Run/Bo/BoDefinition.h"

#include <span>
#include <vector>

namespace Kovalune::Run::Bo {

/// Every talisman, in the order of the shop and of the draft. The game's is "Talismans.json".
class BoCatalog {
public:
    std::span<const BoDefinition> All() const { return _bo; }
    void SetAll(std::vector<BoDefinition> bo) { _bo = std::move(bo); }

    /// The talisman with exactly this id, or null.
    const BoDefinition* Find(std::string_view id) const;

    /// The ids of the talismans that a new player owns.
    std::vector<std::string> DefaultUnlocked() const;

    void Map(Engine::JsonMapper& json);

private:
    std::vector<BoDefinition> _bo;
};

}
