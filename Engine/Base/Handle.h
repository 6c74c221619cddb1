#pragma once

#include "Engine/Base/Owner.h"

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
