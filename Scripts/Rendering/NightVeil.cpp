/*
 * Stores the veil, converted to linear light, in the scene's own render settings.
 */
#include "Scripts/Rendering/NightVeil.h"

#include "Engine/Graphics/RenderSettings.h"
#include "Engine/Scene/Scene.h"

namespace Kovalune::Rendering::NightVeil {

void Set(Engine::Scene& scene, Engine::Color veil) {
    scene.System<Engine::RenderSettings>().Veil = veil.Linear();
}

}
