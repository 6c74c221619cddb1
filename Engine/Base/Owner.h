#pragma once

#include <memory>

namespace Engine {

/// Tells whether an owner still lives, and stays valid after it has gone. An empty sign is never alive.
class LifeSign {
public:
    LifeSign() = default;

    bool IsAlive() const { return _alive && *_alive; }
    bool IsEmpty() const { return !_alive; }

    /// Starts bringing the flag into the cache, for a walk over many signs.
    void Prefetch() const { __builtin_prefetch(_alive.get()); }

    bool operator==(const LifeSign&) const = default;

private:
    friend class Owner;
    explicit LifeSign(std::shared_ptr<const bool> alive) : _alive(std::move(alive)) {}

    std::shared_ptr<const bool> _alive;
};

/// Something whose end others must notice: handles to it go false, its subscriptions end and its routines are
/// cancelled. Objects, components and elements are owners; a plain class derives from it or holds one.
class Owner {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    ~Owner() { EndLife(); }

    /// False from the moment of destruction, though the memory may last until the end of the frame.
    bool IsAlive() const { return !_ended; }

    LifeSign Sign() const {
        if (!_alive)
            _alive = std::make_shared<bool>(!_ended);
        return LifeSign(_alive);
    }

protected:
    void EndLife() {
        _ended = true;
        if (_alive)
            *_alive = false;
    }

private:
    mutable std::shared_ptr<bool> _alive; // made on demand: most owners are never watched
    bool _ended = false;
};

}
