#pragma once

namespace Engine {
class Scene;
}

namespace Kovalune::Core {
class DrumConductor;
class TouchIntent;
}

namespace Kovalune::Guardian {
class GuardianController;
class GuardianCords;
class GuardianVisual;
}

namespace Kovalune::Village {
struct VillageDefinition;
class VillageRuntime;
}

namespace Kovalune::Enemies {
class WaveDirector;
}

namespace Kovalune::Run {

class NightClock;
class NightDirector;

/// The components that a night needs. One rig serves every night, and lives as long as its scene.
struct NightRig {
    Core::DrumConductor& Drum;
    Core::TouchIntent& Touch;
    NightClock& Clock;
    Enemies::WaveDirector& Waves;
    Kovalune::Village::VillageRuntime& Village;
    Kovalune::Guardian::GuardianController& Guardian;
    Kovalune::Guardian::GuardianCords& Cords;
    Kovalune::Guardian::GuardianVisual& GuardianVisual;
    NightDirector& Director;

    /// Builds the rig in a scene that already has its camera. Given a village and `beginOnStart`, the director begins
    /// that night by itself on the first frame.
    static NightRig Create(Engine::Scene& scene, const Kovalune::Village::VillageDefinition* definition = nullptr,
                           int nightNumber = 1, bool beginOnStart = false);
};

}
