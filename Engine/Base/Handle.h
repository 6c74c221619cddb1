#pragma once

#include "Engine/Base/Owner.h"
#include "Engine/Base/Prefetch.h"

#include <concepts>
#include <cstddef>

namespace Engine {

[[noreturn]] void ThrowDeadHandle();

/// Refers to an owner without owning it, and tests false once it is destroyed.
/// Going through an empty or dead handle throws, so the mistake is logged instead of corrupting memory.
template <typename T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T& target) : _target(&target), _sign(target.Sign()) {}
    Handle(T* target) : _target(target), _sign(target ? target->Sign() : LifeSign()) {}

    /// The target, or null.
    T* Get() const { return _sign.IsAlive() ? _target : nullptr; }

    explicit operator bool() const { return _sign.IsAlive(); }

    /// Starts bringing the target and its sign into the cache, alive or not, for a walk over many handles.
    void Prefetch() const {
        Engine::Prefetch(_target);
        _sign.Prefetch();
    }

    T* operator->() const { return &**this; }

    T& operator*() const {
        if (!_sign.IsAlive())
            ThrowDeadHandle();
        return *_target;
    }

    bool operator==(const Handle& other) const { return Get() == other.Get(); }
    bool operator==(const T* target) const { return Get() == target; }

private:
    T* _target = nullptr;
    LifeSign _sign;
};

}
