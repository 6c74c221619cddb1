#pragma once

#include "Engine/Scene/Component.h"

namespace Kovalune::Run {

/// Counts game time from dusk to dawn. Once stopped, it keeps its last readings.
class NightClock final : public Engine::Component {
public:
    Engine::Event<> OnCockCrow; ///< Dawn: at most once for each `Begin`.

    /// A night lasts a second at least.
    void Begin(float seconds);
    void Stop() { _running = false; }

    float Elapsed() const { return _elapsed; }
    float Remaining() const { return std::max(0.0f, _duration - _elapsed); }

    /// 0 at dusk, 1 at dawn.
    float Progress() const { return Engine::InverseLerp(0, _duration, _elapsed); }
    bool IsRunning() const { return _running; }

private:
    void Update() override;

    float _duration = 0;
    float _elapsed = 0;
    bool _running = false;
};

}
