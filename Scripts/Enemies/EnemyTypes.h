#pragma once

namespace Engine {
class Assets;
}

namespace Kovalune::Enemies {

/// Lets templates name the five kinds of enemy. Call it before the villages are loaded.
void RegisterEnemyTypes(Engine::Assets& assets);

}
