/*
 * Answers lookups with linear scans over one list, in roster order. The pointers it returns lead
 * into that list, so they must not be kept across `SetAll` or a new mapping.
 */
#include "Scripts/Run/Guardians/GuardianRoster.h"

#include "Engine/Base/Json.h"

namespace Kovalune::Run::Guardians {

const GuardianCharacter* GuardianRoster::Find(std::string_view id) const {
    // The match is exact, and if two guardians share an id the first one wins.
    const auto found = std::ranges::find(_guardians, id, &GuardianCharacter::Id);
    return found == _guardians.end() ? nullptr : &*found;
}

const GuardianCharacter* GuardianRoster::Default() const {
    if (_guardians.empty())
        return nullptr;
    // A roster without a free guardian falls back to its first entry, so a roster that is not
    // empty always has a default.
    const auto found = std::ranges::find(_guardians, GuardianUnlock::Free, &GuardianCharacter::Unlock);
    return found == _guardians.end() ? &_guardians.front() : &*found;
}

std::vector<std::string> GuardianRoster::FreeIds() const {
    std::vector<std::string> ids;
    for (const GuardianCharacter& guardian : _guardians)
        if (guardian.Unlock == GuardianUnlock::Free)
            ids.push_back(guardian.Id);
    return ids;
}

std::vector<const GuardianCharacter*> GuardianRoster::RewardsOf(std::string_view village) const {
    std::vector<const GuardianCharacter*> rewards;
    for (const GuardianCharacter& guardian : _guardians)
        if (guardian.Unlock == GuardianUnlock::VillagePeace && guardian.UnlockVillage == village)
            rewards.push_back(&guardian);
    return rewards;
}

void GuardianRoster::Map(Engine::JsonMapper& json) {
    json("guardians", _guardians);
}

}
