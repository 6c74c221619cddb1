#include "Engine/Base/Color.h"

namespace Engine {

float SrgbToLinear(float channel) {
    return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}

float LinearToSrgb(float channel) {
    return channel <= 0.0031308f ? channel * 12.92f : 1.055f * std::pow(channel, 1 / 2.4f) - 0.055f;
}

Color Color::Linear() const {
    return {SrgbToLinear(R), SrgbToLinear(G), SrgbToLinear(B), A};
}

}
