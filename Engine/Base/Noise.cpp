/*
 * Moves Perlin noise from about [-1, 1] into [0, 1], clamping any overshoot.
 */
#include "Engine/Base/Noise.h"

#include "Engine/Base/Maths.h"

#include <glm/gtc/noise.hpp>

namespace Engine {

float Noise(float x, float y) {
    return Clamp01(0.5f + 0.5f * glm::perlin(Vec2(x, y)));
}

}
