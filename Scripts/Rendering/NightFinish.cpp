/*
 * Creates a NightFinishPass for the given draw context and passes its ownership to the caller.
 */
#include "Scripts/Rendering/NightFinish.h"

#include "Scripts/Rendering/NightFinishPass.h"

namespace Kovalune::Rendering {

std::unique_ptr<Engine::DrawPass> NightFinish::CreatePass(const Engine::DrawContext& context) {
    return std::make_unique<NightFinishPass>(context);
}

}
