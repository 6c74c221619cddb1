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

    // One slow frame can leave the whole window behind: the swipe before it still counts.
    const auto inWindow = FirstSince(releaseTime - _windowSeconds);
    const Sample& first = inWindow != _samples.end() ? *inWindow : _samples.front();
    const Sample& last = _samples.back();

    const double seconds = last.Time - first.Time;
    if (seconds <= 0)
        return std::nullopt;
    const Engine::Vec2 travel = last.Position - first.Position;
    const float distance = glm::length(travel);
    const auto speed = static_cast<float>(distance / seconds);
    if (distance < _minDistance || speed < _minSpeed)
        return std::nullopt;
    return Flick{travel / distance, speed};
}

std::vector<FlickDetector::Sample>::const_iterator FlickDetector::FirstSince(double time) const {
    return std::ranges::lower_bound(_samples, time, {}, &Sample::Time);
}

}
