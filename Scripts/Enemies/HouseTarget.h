#pragma once

#include "Engine/Base/Handle.h"
#include "Engine/Base/Maths.h"

namespace Kovalune::Village {
class House;
class VillageRuntime;
}

namespace Kovalune::Enemies {

/// The house that an enemy is after. The enemy looks around again at intervals, and at once when that house is no
/// longer worth having.
class HouseTarget {
public:
    enum class Preference {
        Lit,         ///< Only a lamp that can still be blown out.
        OpenThenLit, ///< A dark house to enter, or else a lit one.
    };

    explicit HouseTarget(Preference preference) : _preference(preference) {}

    /// The house to go for in this frame; null when the village has none to offer.
    Village::House* Follow(Village::VillageRuntime& village, Engine::Vec2 from, float now, float retargetSeconds);

private:
    bool IsStillWanted() const;

    Preference _preference;
    Engine::Handle<Village::House> _house;
    float _retargetAt = 0; // game time
};

}
