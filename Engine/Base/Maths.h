#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

namespace Engine {

/// Zero unless initialised. `glm::length`, `glm::distance` and `glm::dot` work on it.
using Vec2 = glm::vec2;

inline constexpr float Pi = std::numbers::pi_v<float>;
inline constexpr float TwoPi = 2 * Pi;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();

constexpr float Radians(float degrees) {
    return degrees * (Pi / 180);
}
constexpr float Degrees(float radians) {
    return radians * (180 / Pi);
}

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// Blends from `a` to `b`; `t` is held within [0, 1].
constexpr float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) {
    return a + (b - a) * Clamp01(t);
}

/// Where `value` lies between `a` and `b`, within [0, 1].
constexpr float InverseLerp(float a, float b, float value) {
    return a == b ? 0 : Clamp01((value - a) / (b - a));
}

/// The S-curve 3t² - 2t³; `t` is held within [0, 1].
constexpr float SmoothStep(float t) {
    t = Clamp01(t);
    return t * t * (3 - 2 * t);
}

/// Wraps `value` into [0, length].
inline float Repeat(float value, float length) {
    return std::clamp(value - std::floor(value / length) * length, 0.0f, length);
}

inline float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

inline Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) {
    const float distance = glm::distance(from, to);
    return distance <= maxStep || distance == 0 ? to : from + (to - from) / distance * maxStep;
}

inline float LengthSquared(Vec2 vector) {
    return glm::dot(vector, vector);
}

/// The unit vector along `vector`, or zero when it is too short to have a direction.
inline Vec2 Normalized(Vec2 vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vec2();
}

inline Vec2 ClampLength(Vec2 vector, float maxLength) {
    const float length = glm::length(vector);
    return length > maxLength ? vector * (maxLength / length) : vector;
}

/// The unit vector at an angle, counter-clockwise from the x axis.
inline Vec2 Direction(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

/// Truncates toward zero. Values beyond an int's range saturate, and NaN gives 0.
constexpr int ToInt(double value) {
    constexpr double Lowest = std::numeric_limits<int>::min();
    constexpr double Highest = std::numeric_limits<int>::max();
    return value == value ? static_cast<int>(std::clamp(value, Lowest, Highest)) : 0;
}

inline int FloorToInt(double value) {
    return ToInt(std::floor(value));
}
inline int CeilToInt(double value) {
    return ToInt(std::ceil(value));
}

/// Rounds to the nearest integer, ties to even.
inline int RoundToInt(double value) {
    return ToInt(std::nearbyint(value));
}

/// Narrows a sum or a product taken in 64 bits, saturating at an int's limits.
constexpr int Saturate(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

constexpr int SaturatingAdd(int a, int b) {
    return Saturate(std::int64_t{a} + b);
}

}
