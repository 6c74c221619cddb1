#pragma once

#include "Engine/Base/Color.h"
#include "Scripts/Guardian/GuardianTraits.h"

#include <array>
#include <string>
#include <vector>

namespace Engine {
class JsonMapper;
class Sprite;
}

namespace Kovalune::Run::Guardians {

enum class GuardianUnlock {
    Free,         ///< Owned by every profile.
    VillagePeace, ///< Given when `UnlockVillage` comes to peace.
    Cowries,      ///< Sold for `CowriePrice`.
};

constexpr auto EnumNames(GuardianUnlock) {
    return std::array{"Free", "VillagePeace", "Cowries"};
}

/// One guardian of the brotherhood.
struct GuardianCharacter {
    std::string Id = "veilleur-kutonu"; ///< What profiles remember.
    std::string DisplayName = "Le Veilleur";
    std::string Origin = "de Kutɔnu";
    std::string Story;
    std::string TraitSummary;
    Guardian::GuardianTraits Traits;
    Engine::Color AuraColor{0.95f, 0.78f, 0.25f, 1};
    GuardianUnlock Unlock = GuardianUnlock::Free;
    std::string UnlockVillage;
    int CowriePrice = 0;
    std::vector<const Engine::Sprite*> SpinFrames;
    const Engine::Sprite* Pile = nullptr; ///< The heap of raffia left by a fall.
    float CapLift = 0;                    ///< World units.
    float CapScale = 1;

    std::string FullName() const { return Origin.empty() ? DisplayName : DisplayName + " " + Origin; }
    const Engine::Sprite* Preview() const { return SpinFrames.empty() ? nullptr : SpinFrames.front(); }

    void Map(Engine::JsonMapper& json);
};

}
