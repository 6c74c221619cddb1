#pragma once

namespace Engine {

/// Smooth 2D gradient noise in [0, 1], with features about one unit across.
float Noise(float x, float y);

}
