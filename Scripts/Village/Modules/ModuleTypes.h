#pragma once

namespace Engine {
class Assets;
}

namespace Kovalune::Village {

/// Lets the templates of "Data/Templates/Modules" name their components. Call it before loading the villages.
void RegisterModuleTypes(Engine::Assets& assets);

}
