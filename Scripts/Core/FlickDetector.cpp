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
    const std::optional<Flick> flick = Judge(releaseTime, std::nullopt);
    Clear();
    return flick;
}

std::optional<Flick> FlickDetector::TryRelease(double releaseTime, Engine::Vec2 lift) {
    const std::optional<Flick> flick = Judge(releaseTime, lift);
    Clear();
    return flick;
}

std::optional<Flick> FlickDetector::Judge(double releaseTime, std::optional<Engine::Vec2> lift) const {
    if (_samples.empty())
        return std::nullopt;
    const auto inWindow = FirstSince(releaseTime - _windowSeconds);
    // A press that began before the window, which yet holds fewer than two of its frames: the screen is too slow to
    // judge the window by. The finger is judged from the last frame that saw it to where it lifted. A press that
    // began within the window is judged by its frames alone, so that a tap gives no flick at any rate.
    if (lift && inWindow != _samples.begin() && _samples.end() - inWindow < 2)
        return Judge(_samples.back(), Sample{*lift, releaseTime});
    if (_samples.size() < 2)
        return std::nullopt;
    // One slow frame can leave the whole window behind: the swipe before it still counts.
    return Judge(inWindow != _samples.end() ? *inWindow : _samples.front(), _samples.back());
}

std::optional<Flick> FlickDetector::Judge(const Sample& first, const Sample& last) const {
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
