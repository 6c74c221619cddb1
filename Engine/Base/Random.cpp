#include "Engine/Base/Random.h"

#include <bit>

namespace Engine {

Random::Random(std::int32_t seed) {
    NextBits();
    _state += static_cast<std::uint32_t>(seed);
    NextBits();
}

std::uint32_t Random::NextBits() {
    constexpr std::uint64_t Multiplier = 6364136223846793005u;
    constexpr std::uint64_t Increment = 54 * 2 + 1; // the stream of the algorithm's published test values
    const std::uint64_t old = _state;
    _state = old * Multiplier + Increment;
    return std::rotr(static_cast<std::uint32_t>(((old >> 18) ^ old) >> 27), static_cast<int>(old >> 59));
}

int Random::Next(int bound) {
    // Scaled rather than rejected, so that every call takes exactly one draw.
    return static_cast<int>((std::uint64_t{NextBits()} * static_cast<std::uint32_t>(std::max(bound, 0))) >> 32);
}

Vec2 Random::InsideUnitDisc() {
    const float angle = Range(0, TwoPi);
    return Direction(angle) * std::sqrt(Real());
}

}
