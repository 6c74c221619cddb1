#pragma once

#include "Engine/Base/Maths.h"

namespace Kovalune::Village {
class VillageRuntime;
}

namespace Kovalune::Lab {

/// A place where the guardian is wanted.
struct Sighting {
    Engine::Vec2 Position;
    bool NeedsPerfectSpin = false; ///< The mother shadow is there.
};

/// Where a practised player would go next: to the nearest trouble, or farther for worse trouble. The plaza when all is
/// quiet.
Sighting LookOut(const Village::VillageRuntime& village);

}
