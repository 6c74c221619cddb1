#pragma once

#include "Engine/Base/GameTime.h"
#include "Engine/Base/Task.h"

#include <limits>
#include <vector>

namespace Engine {

/// Holds the coroutines that wait, and resumes them once a frame, in the order in which they began to wait.
/// An asynchronous operation is a task that looks at its work each frame: `while (!done) co_await NextFrame();`.
class Scheduler {
public:
    /// What to `co_await`. It never resumes in the frame in which it was asked for.
    class [[nodiscard]] Wait {
    public:
        bool await_ready() const { return false; }
        void await_resume() const {}

        template <typename Promise>
        void await_suspend(std::coroutine_handle<Promise> coroutine) const {
            _scheduler->_sleepers.push_back({coroutine.promise().State, _scheduler->_time.Frame(), _until});
        }

    private:
        friend Scheduler;
        Wait(Scheduler& scheduler, double until) : _scheduler(&scheduler), _until(until) {}

        Scheduler* _scheduler;
        double _until;
    };

    explicit Scheduler(const GameTime& time) : _time(time) {}
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler() { DiscardAll(); }

    /// Also comes while the game is paused.
    Wait NextFrame() { return {*this, std::numeric_limits<double>::lowest()}; }

    /// Seconds of game time.
    Wait Seconds(float seconds) { return {*this, _time.PreciseNow() + seconds}; }

    void ResumeDue();
    void DiscardAbandoned();
    void DiscardAll();

private:
    struct Sleeper {
        std::shared_ptr<TaskState> Coroutine; // empty once it has left
        long Frame;
        double Until;
    };

    void DropLeavers();

    const GameTime& _time;
    std::vector<Sleeper> _sleepers;
};

}
