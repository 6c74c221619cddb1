#pragma once

#include <chrono>
#include <functional>
#include <vector>

namespace Engine {
class Renderer;
}

namespace Kovalune::Lab {

class Stopwatch {
public:
    double Seconds() const { return std::chrono::duration<double>(Clock::now() - _start).count(); }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point _start = Clock::now();
};

/// What one drawn frame cost.
struct FrameCost {
    double WholeMs = 0;  ///< On the wall clock.
    double CpuMs = 0;    ///< The main thread's processor time outside the graphics driver.
    double ThreadMs = 0; ///< The same, the driver included.
    double DrawCalls = 0;
    double Allocations = 0;
};

/// Measures drawn frames, one by one.
class FrameMeter {
public:
    explicit FrameMeter(const Engine::Renderer& renderer) : _renderer(renderer) {}

    FrameCost Measure(const std::function<void()>& playFrame);
    /// Forgets the frames measured so far.
    void Clear() { _frames.clear(); }
    /// Forgets the frame measured last.
    void ForgetLast() { _frames.pop_back(); }

    /// The cost that this share of the frames does not exceed.
    double Percentile(double FrameCost::*cost, double share) const;
    double Median(double FrameCost::*cost) const { return Percentile(cost, 0.5); }
    double Mean(double FrameCost::*cost) const;

private:
    const Engine::Renderer& _renderer;
    std::vector<FrameCost> _frames;
};

}
