#pragma once

#include "Scripts/Run/Cosmetics/CosmeticDefinition.h"

#include <span>

namespace Kovalune::Run::Cosmetics {

/// Every cloth, in the order of the shop. The game's is "Cloths.json".
class CosmeticCatalog {
public:
    std::span<const CosmeticDefinition> All() const { return _items; }
    void SetAll(std::vector<CosmeticDefinition> items) { _items = std::move(items); }

    /// The cloth with exactly this id, or null.
    const CosmeticDefinition* Find(std::string_view id) const;

    /// The first cloth that is owned from the start, or null.
    const CosmeticDefinition* Default() const;

    /// The ids of the cloths that every profile owns.
    std::vector<std::string> DefaultOwned() const;

    void Map(Engine::JsonMapper& json);

private:
    std::vector<CosmeticDefinition> _items;
};

}
