#pragma once

#include "Engine/Base/Task.h"
#include "Tests/Support/Stage.h"

namespace Tests {

/// Plays frames until the task ends, and gives its result or throws its exception.
template <typename T>
T Await(Stage& stage, const Engine::Task<T>& task) {
    bool ended = false;
    std::exception_ptr failure;
    std::optional<std::conditional_t<std::is_void_v<T>, bool, T>> result;
    // NOLINTNEXTLINE(cppcoreguidelines-avoid-capturing-lambda-coroutines): it ends before this function does
    const auto follow = [&]() -> Engine::Task<> {
        try {
            if constexpr (std::is_void_v<T>)
                co_await task;
            else
                result = co_await task;
        } catch (...) {
            failure = std::current_exception();
        }
        ended = true;
    };
    Engine::Routine following = follow();
    if (!stage.Until([&] { return ended; })) {
        following.Stop();
        throw std::logic_error("the task never ended");
    }
    if (failure)
        std::rethrow_exception(failure);
    if constexpr (!std::is_void_v<T>)
        return std::move(*result);
}

}
