/*
 * Copies the host's current pointer position and press state into one value.
 */
#include "Scripts/Core/PointerReading.h"

#include "Engine/Host/Host.h"

namespace Kovalune::Core {

PointerReading PointerReading::FromDevice(Engine::Host& host) {
    return {host.Input().Pointer, host.Input().IsPressed};
}

}
