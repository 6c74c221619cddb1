/*
 * Decodes sRGB with the standard's two-part curve: a straight line near black, a power above.
 */
#include "Engine/Base/Color.h"

namespace Engine {

float SrgbToLinear(float channel) {
    return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}

Color Color::Linear() const {
    return {SrgbToLinear(R), SrgbToLinear(G), SrgbToLinear(B), A};
}

}
