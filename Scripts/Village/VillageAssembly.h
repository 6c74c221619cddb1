#pragma once

#include "Scripts/Village/House.h"
#include "Scripts/Village/VillageDefinition.h"
#include "Scripts/Village/VillageLayout.h"

namespace Kovalune::Village {

struct VillageArt;

/// The narrowest screen, as width over height, that whatever covers a village must still fill.
inline constexpr float TallestScreen = 0.4f;

/// The pieces of an assembled village that the night goes on to use.
struct VillageScenery {
    Engine::SpriteRenderer* Ground = nullptr;
    std::vector<House*> Houses;
    std::vector<Engine::Object*> Floating; ///< The decor that the water moves.
};

/// Makes the ground, obstacles, boundary walls, landmark, houses and decor of a layout, as children of `root`.
/// What the art lacks is drawn in code, or left out.
VillageScenery AssembleVillage(Engine::Object& root, const VillageDefinition& definition, const VillageLayout& layout,
                               const VillageArt* art, int seed);

}
