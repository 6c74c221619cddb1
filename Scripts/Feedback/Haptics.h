#pragma once

#include "Engine/Host/DeviceBridge.h"

#include <optional>

namespace Engine {
class Host;
class Scene;
}

namespace Kovalune::Feedback {

/// The phone's vibrator. Each game has one: `Haptics::Of(scene).Pulse(35)`.
class Haptics {
public:
    static Haptics& Of(Engine::Scene& scene);

    explicit Haptics(Engine::Scene& scene);

    /// Without a vibrator service it falls back on the host's own pulse, whose length cannot be chosen.
    void Pulse(int milliseconds);

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled) { _enabled = enabled; }

private:
    void FindVibrator();

    Engine::Host& _host;
    std::optional<Engine::DeviceObject> _vibrator;
    bool _resolved = false; // the vibrator is only looked for once
    bool _enabled = true;
};

}
