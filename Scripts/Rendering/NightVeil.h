#pragma once

#include "Engine/Base/Color.h"

namespace Engine {
class Scene;
}

/// A colour laid over every lit sprite, so that the village can recede behind the home screen.
namespace Kovalune::Rendering::NightVeil {

/// Holds until the next call. An alpha of 0 leaves the village as it is.
void Set(Engine::Scene& scene, Engine::Color veil);

}
