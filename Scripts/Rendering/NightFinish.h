#pragma once

#include "Engine/Graphics/DrawPass.h"

namespace Kovalune::Rendering {

/// The night's look: a glow around lamps, a vignette and a tone curve. Give it to a scene as the `Finish` of its
/// `Engine::RenderSettings`, whose bloom and vignette it reads every frame.
class NightFinish final : public Engine::RenderFeature {
public:
    std::unique_ptr<Engine::DrawPass> CreatePass(const Engine::DrawContext& context) override;
};

}
