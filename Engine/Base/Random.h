#pragma once

#include "Engine/Base/Maths.h"

#include <cstdint>
#include <string_view>

namespace Engine {

/// PCG32. The same seed gives the same draws on every device, and ranked nights rely on it.
/// Make one draw a statement: the order in which arguments are evaluated is the compiler's choice.
class Random {
public:
    explicit Random(std::int32_t seed);

    std::uint32_t NextBits();

    /// An integer in [0, 2^31).
    int Next() { return static_cast<int>(NextBits() >> 1); }

    /// An integer in [0, bound); 0 when the range is empty.
    int Next(int bound);

    /// An integer in [from, to).
    int Next(int from, int to) { return from + Next(to - from); }

    /// A real in [0, 1), exact as a float or as a double.
    float Real() { return static_cast<float>(NextBits() >> 8) * 0x1p-24f; }

    float Range(float from, float to) { return from + (to - from) * Real(); }
    Vec2 InsideUnitDisc();

private:
    std::uint64_t _state = 0;
};

/// FNV-1a of the UTF-8 bytes: the same on every device, so seeds may be made from names.
constexpr std::int32_t StableHash(std::string_view text) {
    std::uint32_t hash = 2166136261u;
    for (const char byte : text)
        hash = (hash ^ static_cast<unsigned char>(byte)) * 16777619u;
    return static_cast<std::int32_t>(hash);
}

// Seed arithmetic, which wraps instead of overflowing.

constexpr std::int32_t WrappingAdd(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

constexpr std::int32_t WrappingMultiply(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}

}
