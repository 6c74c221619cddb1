#pragma once

#include "Scripts/Village/House.h"
#include "Scripts/Village/VillageDefinition.h"
#include "Scripts/Village/VillageLayout.h"

namespace Engine {
class Sprite;
}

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

/// What a picture standing at `foot`, at this scale, covers of the ground, mirrored or not.
Engine::Rect Covered(const Engine::Sprite& picture, Engine::Vec2 foot, float scale);

/// Makes the ground, obstacles, boundary walls, landmark, houses and decor of a layout, as children of `root`.
/// What the art lacks is drawn in code, or left out.
VillageScenery AssembleVillage(Engine::Object& root, const VillageDefinition& definition, const VillageLayout& layout,
                               const VillageArt* art, int seed);

}
