#pragma once

#include "Engine/Scene/Component.h"

#include <string_view>

namespace Kovalune::Core {
class DrumConductor;
}

namespace Kovalune::Guardian {
class GuardianController;
class GuardianCords;
}

namespace Kovalune::Village {

class VillageRuntime;

/// One local rule of a village's nights, made from a template that holds its settings. A module works from its
/// activation until the next village is built, so it goes on behind the dawn.
class VillageModuleBase : public Engine::Component {
public:
    /// Carries the text, and whether it warns of a danger.
    Engine::Event<std::string_view, bool> OnAnnouncement;

    void Activate(VillageRuntime& village, int nightNumber, Core::DrumConductor& drum,
                  Kovalune::Guardian::GuardianCords& cords);

    /// Puts back whatever the module changed outside the village.
    virtual void OnNightEnded() {}

protected:
    /// The village is complete and the drum has begun, but nobody listens to announcements yet.
    virtual void OnActivated() = 0;

    void Announce(std::string_view text, bool danger) { OnAnnouncement.Raise(text, danger); }

    VillageRuntime& Village() const { return *_village; }
    int NightNumber() const { return _nightNumber; }
    Core::DrumConductor& Drum() const { return *_drum; }
    Kovalune::Guardian::GuardianCords& Cords() const { return *_cords; }
    Kovalune::Guardian::GuardianController& Guardian() const;

private:
    Engine::Handle<VillageRuntime> _village;
    int _nightNumber = 1;
    Engine::Handle<Core::DrumConductor> _drum;
    Engine::Handle<Kovalune::Guardian::GuardianCords> _cords;
};

}
