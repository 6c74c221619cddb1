#pragma once

#include "Engine/Base/Rect.h"

#include <vector>

namespace Engine {
class Object;
class Random;
}

namespace Kovalune::Village {

struct VillageArt;
struct VillageDefinition;
class VillageLayout;

/// Grows the village's own plants north and south of it, thicker and darker with the distance, so that a tall screen
/// shows a clearing in a grove rather than bare ground. Nothing that it plants reaches into the bounds.
/// Returns the plants that float.
std::vector<Engine::Object*> PlantOutskirts(Engine::Object& root, const VillageDefinition& definition,
                                            const VillageLayout& layout, const VillageArt& art, Engine::Random& random);

}
