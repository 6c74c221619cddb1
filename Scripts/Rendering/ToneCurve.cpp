#include "Scripts/Rendering/ToneCurve.h"

#include "Engine/Base/Maths.h"

namespace Kovalune::Rendering::ToneCurve {

namespace {

constexpr float ShoulderStart = 0.6f; // below it the art keeps its painted colours
constexpr float Bleach = 0.08f;       // the share of light beyond white that spills into every channel
constexpr float DarkestBlue = 0.0015f;

/// Bends toward white instead of hitting it, so that a wall beside its lamp keeps its detail.
float Shoulder(float light) {
    constexpr float Room = 1 - ShoulderStart;
    return light <= ShoulderStart ? light : ShoulderStart + Room * std::tanh((light - ShoulderStart) / Room);
}

float LightAt(int node) {
    const float root = Reach * static_cast<float>(node) / (Side - 1);
    return root * root;
}

Engine::Pixel Grade(float red, float green, float blue) {
    const float spill = Bleach * std::max(0.0f, std::max({red, green, blue}) - 1);
    const auto stored = [spill](float light) {
        return static_cast<std::uint8_t>(Engine::RoundToInt(255 * std::sqrt(Shoulder(light + spill))));
    };
    return {stored(red), stored(green), stored(blue + DarkestBlue), 255};
}

}

std::vector<Engine::Pixel> Make() {
    std::vector<Engine::Pixel> cube;
    for (int blue = 0; blue < Side; ++blue)
        for (int green = 0; green < Side; ++green)
            for (int red = 0; red < Side; ++red)
                cube.push_back(Grade(LightAt(red), LightAt(green), LightAt(blue)));
    return cube;
}

}
