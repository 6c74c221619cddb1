/*
 * Load parses the kept JSON anew each time, so changes to a loaded profile reach the store only
 * through Save.
 */
#include "Scripts/Run/Progress/MemoryProfileStore.h"

#include "Engine/Base/Json.h"

namespace Kovalune::Run::Progress {

std::optional<PlayerProfile> MemoryProfileStore::Load() {
    if (!_json)
        return std::nullopt;
    return Engine::FromJson<PlayerProfile>(*_json);
}

void MemoryProfileStore::Save(const PlayerProfile& profile) {
    _json = Engine::ToJson(profile);
}

}
