/*
 * Plays one frame at a time between readings of the wall clock, the thread's clock and the
 * renderer's counters, and keeps each frame's cost in order. Percentile and Mean then sum up one
 * cost over the kept frames, picked by a pointer to member.
 */
#include "Tools/Lab/Commands/FrameMeter.h"

#include "Engine/Base/ThreadTime.h"
#include "Engine/Graphics/Renderer.h"
#include "Tools/Lab/Commands/AllocationCounter.h"

namespace Kovalune::Lab {

FrameCost FrameMeter::Measure(const std::function<void()>& playFrame) {
    FrameCost& cost = _frames.emplace_back();
    const AllocationCounter allocations(_renderer);
    const Stopwatch stopwatch;
    const double start = Engine::ThreadSeconds();
    playFrame();
    cost.ThreadMs = 1000 * (Engine::ThreadSeconds() - start);
    cost.CpuMs = cost.ThreadMs - 1000 * _renderer.Stats().DriverSeconds;
    cost.WholeMs = 1000 * stopwatch.Seconds();
    cost.DrawCalls = _renderer.Stats().DrawCalls;
    cost.Allocations = allocations.Count();
    return cost;
}

double FrameMeter::Percentile(double FrameCost::*cost, double share) const {
    if (_frames.empty())
        throw std::runtime_error("no frame was measured");
    // A copy, since nth_element reorders its range and ForgetLast relies on the order of
    // measuring.
    std::vector<FrameCost> frames = _frames;
    // The nearest rank, without interpolation: of 5 frames, share 0.95 gives lround(3.8) = 4, the
    // dearest. The share has to lie between 0 and 1.
    const auto ranked = frames.begin() + std::lround(share * static_cast<double>(frames.size() - 1));
    std::ranges::nth_element(frames, ranked, {}, cost);
    return (*ranked).*cost;
}

double FrameMeter::Mean(double FrameCost::*cost) const {
    if (_frames.empty())
        throw std::runtime_error("no frame was measured");
    double sum = 0;
    for (const FrameCost& frame : _frames)
        sum += frame.*cost;
    return sum / static_cast<double>(_frames.size());
}

}
