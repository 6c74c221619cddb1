/*
 * Searches the cloths from first to last, so the list's order decides which one Default picks when
 * several are owned from the start.
 */
#include "Scripts/Run/Cosmetics/CosmeticCatalog.h"

#include "Engine/Base/Json.h"

namespace Kovalune::Run::Cosmetics {

// The pointer leads into the catalogue's own list and holds only until SetAll replaces it.
const CosmeticDefinition* CosmeticCatalog::Find(std::string_view id) const {
    const auto found = std::ranges::find(_items, id, &CosmeticDefinition::Id);
    return found == _items.end() ? nullptr : &*found;
}

const CosmeticDefinition* CosmeticCatalog::Default() const {
    const auto found = std::ranges::find_if(_items, &CosmeticDefinition::OwnedByDefault);
    return found == _items.end() ? nullptr : &*found;
}

std::vector<std::string> CosmeticCatalog::DefaultOwned() const {
    std::vector<std::string> ids;
    for (const CosmeticDefinition& cloth : _items)
        if (cloth.OwnedByDefault)
            ids.push_back(cloth.Id);
    return ids;
}

void CosmeticCatalog::Map(Engine::JsonMapper& json) {
    json("items", _items);
}

}
