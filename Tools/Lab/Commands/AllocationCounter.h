#pragma once

namespace Engine {
class Renderer;
}

namespace Kovalune::Lab {

/// Counts what its thread takes from the heap while it lives, by `new` or by `malloc`, in the game or in a library.
/// What the graphics driver takes is left out. One at a time on a thread.
class AllocationCounter {
public:
    explicit AllocationCounter(const Engine::Renderer& renderer);
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;
    ~AllocationCounter();

    int Count() const { return _count; }

    /// Called by the allocator, on every thread.
    static void Notice();

private:
    const Engine::Renderer& _renderer;
    int _count = 0;
};

}
