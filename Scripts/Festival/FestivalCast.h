#pragma once

#include "Scripts/Run/Guardians/GuardianCharacter.h"
#include "Scripts/Village/VillageDefinition.h"

#include <span>

namespace Kovalune::Festival {

/// Who appears in the show. The villages and the guardians must outlive it.
struct FestivalCast {
    std::span<const Village::VillageDefinition> Villages;           ///< In the order of the road.
    std::vector<const Run::Guardians::GuardianCharacter*> Kovalune; ///< The player's own comes last.
    std::string Veilleur;                                           ///< The player's name, for the credits.
};

}
