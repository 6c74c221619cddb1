#include "Scripts/Core/FlickDetector.h"

#include <algorithm>

namespace Kovalune::Core {

FlickDetector::FlickDetector(double windowSeconds, float minSpeed, float minDistance)
    : _windowSeconds(windowSeconds), _minSpeed(minSpeed), _minDistance(minDistance) {
    _samples.reserve(32); // two windows on a 144 Hz screen
}

void FlickDetector::AddSample(Engine::Vec2 position, double time) {
    _samples.erase(_samples.begin(), FirstSince(time - 2 * _windowSeconds));
    _samples.push_back({position, time});
}

std::optional<Flick> FlickDetector::TryRelease(double releaseTime) {
    const std::optional<Flick> flick = Judge(releaseTime);
    Clear();
    return flick;
}

std::optional<Flick> FlickDetector::Judge(double releaseTime) const {
    if (_samples.size() < 2)
        return std::nullopt;

    const Sample& last = _samples.back();
    const double start = releaseTime - _windowSeconds;
    const Sample first = WindowStart(start);
    const double seconds = last.Time - first.Time;
    if (seconds <= 0)
        return std::nullopt;
    const Engine::Vec2 travel = last.Position - first.Position;
    const float distance = glm::length(travel);
    const auto speed = static_cast<float>(distance / seconds);

    // A finger that was down for the whole window covered it all, though a slow screen saw only its first part:
    // the distance is judged on the whole window, so that a flick does not depend on the frame rate.
    const bool spansWindow = _samples.front().Time <= start && start < last.Time;
    const float judged = spansWindow ? speed * static_cast<float>(_windowSeconds) : distance;
    if (judged < _minDistance || speed < _minSpeed)
        return std::nullopt;
    return Flick{travel / distance, speed};
}

FlickDetector::Sample FlickDetector::WindowStart(double start) const {
    const auto after = std::ranges::upper_bound(_samples, start, {}, &Sample::Time);
    // A press that began inside the window is judged from its first sample. One slow frame can leave the whole
    // window behind: the swipe before it still counts.
    if (after == _samples.begin() || after == _samples.end())
        return _samples.front();

    // Where the finger was when the window opened, between the frames that saw it before and after.
    const Sample& before = *std::prev(after);
    const auto along = static_cast<float>((start - before.Time) / (after->Time - before.Time));
    return Sample{Engine::Lerp(before.Position, after->Position, along), start};
}

std::vector<FlickDetector::Sample>::const_iterator FlickDetector::FirstSince(double time) const {
    return std::ranges::lower_bound(_samples, time, {}, &Sample::Time);
}

}
