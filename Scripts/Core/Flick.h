#pragma once

#include "Engine/Base/Maths.h"

namespace Kovalune::Core {

/// A quick swipe that ended with the finger lifting.
struct Flick {
    Engine::Vec2 Direction{}; ///< Unit length, in the world.
    float Speed = 0;          ///< World units per second.
};

}
