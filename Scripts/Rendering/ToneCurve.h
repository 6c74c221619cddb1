#pragma once

#include "Engine/Graphics/Image.h"

/// The night's colour grading, as a cube of colours to look up. Both the cube's axes and its contents are square
/// roots of linear light.
namespace Kovalune::Rendering::ToneCurve {

constexpr int Side = 33;
/// The root of the brightest light that the cube tells apart.
constexpr float Reach = 2;

/// Red runs fastest, then green, then blue.
std::vector<Engine::Pixel> Make();

}
