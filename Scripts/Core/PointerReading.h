#pragma once

#include "Engine/Base/Maths.h"

namespace Engine {
class Host;
}

namespace Kovalune::Core {

/// The finger, or the mouse that stands for it, at one moment.
struct PointerReading {
    Engine::Vec2 Position{}; ///< Screen pixels, from the bottom-left corner.
    bool IsPressed = false;

    static PointerReading FromDevice(Engine::Host& host);
};

}
