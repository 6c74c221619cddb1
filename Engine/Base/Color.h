#pragma once

#include "Engine/Base/Maths.h"

#include <optional>
#include <string_view>

namespace Engine {

/// An sRGB colour with straight alpha, each channel from 0 to 1. Opaque white unless initialised.
struct Color {
    float R = 1;
    float G = 1;
    float B = 1;
    float A = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    /// Reads "#RRGGBB" or "#RRGGBBAA".
    static constexpr std::optional<Color> Parse(std::string_view text) {
        if ((text.size() != 7 && text.size() != 9) || text[0] != '#')
            return std::nullopt;
        constexpr std::string_view Digits = "0123456789abcdef0123456789ABCDEF";
        float channels[4] = {1, 1, 1, 1};
        for (std::size_t i = 0; 2 * i + 1 < text.size(); ++i) {
            const std::size_t high = Digits.find(text[2 * i + 1]);
            const std::size_t low = Digits.find(text[2 * i + 2]);
            if (high == Digits.npos || low == Digits.npos)
                return std::nullopt;
            channels[i] = static_cast<float>(high % 16 * 16 + low % 16) / 255;
        }
        return Color{channels[0], channels[1], channels[2], channels[3]};
    }

    constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }

    /// The same colour in linear light; alpha is unchanged.
    Color Linear() const;

    // Arithmetic works on all four channels.
    constexpr Color operator*(const Color& other) const { return {R * other.R, G * other.G, B * other.B, A * other.A}; }
    constexpr Color operator*(float factor) const { return {R * factor, G * factor, B * factor, A * factor}; }
    constexpr Color operator+(const Color& other) const { return {R + other.R, G + other.G, B + other.B, A + other.A}; }
    constexpr bool operator==(const Color&) const = default;
};

/// Blends all four channels; `t` is held within [0, 1].
constexpr Color Lerp(const Color& a, const Color& b, float t) {
    return {Lerp(a.R, b.R, t), Lerp(a.G, b.G, t), Lerp(a.B, b.B, t), Lerp(a.A, b.A, t)};
}

float SrgbToLinear(float channel);

}
