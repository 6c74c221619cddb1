/*
 * Walks the waiting coroutines, resuming those that are due or freeing the abandoned. Each is
 * moved out of its slot first, because a new wait may reallocate the vector. Emptied slots are
 * erased after the walk, which keeps the waiting order.
 */
#include "Engine/Base/Scheduler.h"

namespace Engine {

// These loops go by index, as resuming or freeing a coroutine may add sleepers.

void Scheduler::ResumeDue() {
    for (std::size_t i = 0; i < _sleepers.size(); ++i) {
        Sleeper& sleeper = _sleepers[i];
        // A coroutine that waits again during this pass carries the current frame, so the pass
        // skips it.
        if (sleeper.Frame < _time.Frame() && sleeper.Until <= _time.PreciseNow() && !sleeper.Coroutine->IsAbandoned())
            std::exchange(sleeper.Coroutine, nullptr)->Resume();
    }
    DropLeavers();
}

void Scheduler::DiscardAbandoned() {
    for (std::size_t i = 0; i < _sleepers.size(); ++i)
        if (_sleepers[i].Coroutine->IsAbandoned())
            std::exchange(_sleepers[i].Coroutine, nullptr)->Discard();
    DropLeavers();
}

void Scheduler::DiscardAll() {
    for (std::size_t i = 0; i < _sleepers.size(); ++i)
        std::exchange(_sleepers[i].Coroutine, nullptr)->Discard();
    _sleepers.clear();
}

void Scheduler::DropLeavers() {
    std::erase_if(_sleepers, [](const Sleeper& sleeper) { return !sleeper.Coroutine; });
}

}
