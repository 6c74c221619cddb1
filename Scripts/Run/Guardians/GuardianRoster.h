#pragma once

#include "Scripts/Run/Guardians/GuardianCharacter.h"

#include <span>

namespace Kovalune::Run::Guardians {

/// The brotherhood, in the order shown. The game's is "Guardians.json".
class GuardianRoster {
public:
    std::span<const GuardianCharacter> All() const { return _guardians; }
    void SetAll(std::vector<GuardianCharacter> guardians) { _guardians = std::move(guardians); }

    /// The guardian with exactly this id, or null.
    const GuardianCharacter* Find(std::string_view id) const;

    /// The first free guardian, or else the first of all; null only in an empty roster.
    const GuardianCharacter* Default() const;

    std::vector<std::string> FreeIds() const;

    /// The guardians that this village's peace gives.
    std::vector<const GuardianCharacter*> RewardsOf(std::string_view village) const;

    void Map(Engine::JsonMapper& json);

private:
    std::vector<GuardianCharacter> _guardians;
};

}
