#pragma once

#include "Engine/Graphics/Material.h"

/// The two materials that every sprite of the game shares.
namespace Kovalune::Core::MaterialLibrary {

/// For the village: it takes the lamps' light and the night veil.
inline constexpr Engine::Material Lit = Engine::Material::Lit;

/// For what must stay readable in the dark: the guardian, the spirits, marks and effects.
inline constexpr Engine::Material Unlit = Engine::Material::Unlit;

}
