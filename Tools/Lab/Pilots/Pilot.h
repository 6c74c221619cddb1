#pragma once

#include "Engine/Base/Enum.h"

#include <array>

namespace Engine {
class Object;
}

namespace Kovalune::Lab {

class HeadlessGame;

enum class Pilot {
    Idle,    ///< Never touches the screen.
    Auto,    ///< The game's own autopilot, which knows nothing of the beat.
    Skilled, ///< See `SkilledPilot`.
};

constexpr auto EnumNames(Pilot) {
    return std::array{"idle", "auto", "skilled"};
}

/// Lets a pilot play every night of a game, until the object returned is destroyed.
Engine::Object& AddPilot(HeadlessGame& game, Pilot pilot, int seed = 0);

}
