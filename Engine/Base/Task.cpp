/*
 * Runs or frees a chain of coroutines linked through `Waiter`, from the awaited one outwards.
 */
#include "Engine/Base/Task.h"

#include "Engine/Base/Log.h"

namespace Engine {

bool TaskState::IsAbandoned() const {
    for (const TaskState* state = this; state; state = state->Waiter.get())
        if (state->Stopped || (!state->OwnerSign.IsEmpty() && !state->OwnerSign.IsAlive()))
            return true;
    return false;
}

void TaskState::Resume() {
    // Holds the state, as a coroutine that ends destroys its promise and the reference in it.
    std::shared_ptr<TaskState> state = shared_from_this();
    while (true) {
        state->Frame.resume();
        // The promise's destructor empties `Frame`, so a handle still there means that the
        // coroutine is suspended again.
        if (state->Frame)
            return;
        const std::shared_ptr<TaskState> waiter = std::exchange(state->Waiter, nullptr);
        if (!waiter) {
            state->ReportFailure();
            return;
        }
        if (waiter->IsAbandoned()) {
            waiter->Discard();
            return;
        }
        state = waiter;
    }
}

void TaskState::Discard() {
    for (std::shared_ptr<TaskState> state = shared_from_this(); state; state = std::exchange(state->Waiter, nullptr))
        state->Frame.destroy();
}

void TaskState::ReportFailure() {
    // Taking the exception keeps the destructor from logging it twice.
    if (Failure)
        Log::Exception(std::exchange(Failure, nullptr), Origin);
}

}
