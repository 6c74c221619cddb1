/*
 * Searches one list in its stored order, with Find returning a pointer into that list which holds
 * only until SetAll replaces it.
 */
#include "Scripts/Run/Bo/BoCatalog.h"

#include "Engine/Base/Json.h"

namespace Kovalune::Run::Bo {

const BoDefinition* BoCatalog::Find(std::string_view id) const {
    const auto found = std::ranges::find(_bo, id, &BoDefinition::Id);
    return found == _bo.end() ? nullptr : &*found;
}

std::vector<std::string> BoCatalog::DefaultUnlocked() const {
    std::vector<std::string> ids;
    for (const BoDefinition& bo : _bo)
        if (bo.UnlockedByDefault)
            ids.push_back(bo.Id);
    return ids;
}

void BoCatalog::Map(Engine::JsonMapper& json) {
    json("bo", _bo);
}

}
