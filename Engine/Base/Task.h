#pragma once

#include "Engine/Base/Owner.h"

#include <concepts>
#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <source_location>
#include <utility>

namespace Engine {

/// What a coroutine shares with those who watch it. It outlives the coroutine's frame.
class TaskState : public std::enable_shared_from_this<TaskState> {
public:
    TaskState() = default;
    TaskState(const TaskState&) = delete;
    TaskState& operator=(const TaskState&) = delete;
    ~TaskState() { ReportFailure(); }

    /// Whether this coroutine, or one that waits for it, was stopped or has lost its owner.
    bool IsAbandoned() const;

    /// Goes on with the suspended coroutine and then, as each ends, with those that wait for it.
    void Resume();

    /// Frees the suspended coroutine and those that wait for it, innermost first.
    void Discard();

    /// Logs the exception that ended the coroutine, unless someone has taken it.
    void ReportFailure();

    std::coroutine_handle<> Frame; ///< Empty once the coroutine has ended.
    LifeSign OwnerSign;            ///< Empty when it has no owner.
    std::shared_ptr<TaskState> Waiter;
    std::exception_ptr Failure;
    std::source_location Origin;
    bool Stopped = false;
};

template <typename T>
class Task;

namespace Detail {

template <typename T>
struct ResultState : TaskState {
    std::optional<T> Result;
};

template <>
struct ResultState<void> : TaskState {};

template <typename T>
struct PromiseResult {
    void return_value(T value) { State->Result = std::move(value); }
    std::shared_ptr<ResultState<T>> State = std::make_shared<ResultState<T>>();
};

template <>
struct PromiseResult<void> {
    void return_void() {}
    std::shared_ptr<ResultState<void>> State = std::make_shared<ResultState<void>>();
};

template <typename T>
struct Promise : PromiseResult<T> {
    Promise() = default;

    template <typename First, typename... Rest>
    explicit Promise(First& first, Rest&...) {
        if constexpr (std::derived_from<std::remove_cvref_t<First>, Owner>)
            this->State->OwnerSign = first.Sign();
    }

    Promise(const Promise&) = delete;
    Promise& operator=(const Promise&) = delete;
    ~Promise() { this->State->Frame = nullptr; }

    Task<T> get_return_object(std::source_location origin = std::source_location::current()) {
        this->State->Frame = std::coroutine_handle<Promise>::from_promise(*this);
        this->State->Origin = origin;
        return Task<T>(this->State);
    }

    std::suspend_never initial_suspend() { return {}; }
    std::suspend_never final_suspend() noexcept { return {}; }
    void unhandled_exception() { this->State->Failure = std::current_exception(); }
};

}

/// A coroutine. It starts at once, resumes on the main thread and runs on whether or not the task is kept.
///
/// Its owner is the object that it is a member function of (or its first argument), when that is an `Owner`; it is
/// cancelled with that owner, and with the coroutine that awaits it. A cancelled coroutine never resumes: its locals
/// are destroyed before the end of the frame, which for a component is before the component is freed.
/// An exception goes to the awaiting coroutine, or else to the log.
template <typename T = void>
class Task {
public:
    using promise_type = Detail::Promise<T>;

    bool await_ready() const { return !_state->Frame; }

    template <typename Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) const {
        _state->Waiter = waiter.promise().State;
    }

    T await_resume() const {
        if (_state->Failure)
            std::rethrow_exception(std::exchange(_state->Failure, nullptr));
        if constexpr (!std::is_void_v<T>)
            return std::move(*_state->Result);
    }

private:
    friend promise_type;
    friend class Routine;
    explicit Task(std::shared_ptr<Detail::ResultState<T>> state) : _state(std::move(state)) {}

    std::shared_ptr<Detail::ResultState<T>> _state;
};

/// Keeps a hold on a started task, to stop it: `_fall = Fall();` and later `_fall.Stop();`.
class Routine {
public:
    Routine() = default;
    Routine(const Task<>& task) : _state(task._state) { _state->ReportFailure(); }

    bool IsRunning() const { return _state && _state->Frame && !_state->IsAbandoned(); }

    /// The coroutine will not resume. One that stops itself runs on to its next wait.
    void Stop() {
        if (_state)
            std::exchange(_state, nullptr)->Stopped = true;
    }

private:
    std::shared_ptr<TaskState> _state;
};

}
