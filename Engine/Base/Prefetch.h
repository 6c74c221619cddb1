#pragma once

#include <cstddef>

namespace Engine {

/// How many items ahead a walk over scattered objects asks for them: enough to hide a trip to main memory.
inline constexpr std::size_t PrefetchDistance = 16;

/// Starts bringing the first two cache lines of something into the cache. Null is harmless.
inline void Prefetch(const void* item) {
    constexpr std::size_t LineBytes = 64;
    if (item == nullptr)
        return;
    __builtin_prefetch(item);
    __builtin_prefetch(static_cast<const char*>(item) + LineBytes);
}

}
