/*
 * Keeps the throw for dead handles out of the template.
 */
#include "Engine/Base/Handle.h"

#include <stdexcept>

namespace Engine {

void ThrowDeadHandle() {
    throw std::logic_error("A handle was used, but its target is missing or destroyed.");
}

}
