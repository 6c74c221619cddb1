#pragma once

#include "Scripts/App/GameFlow.h"
#include "Scripts/Run/NightRig.h"

namespace Kovalune::App {

/// The game's one scene. The program, the lab and the tests all get theirs from `Assemble`.
struct GameScene {
    Engine::Camera& Camera;
    Run::NightRig Rig;
    GameFlow& Flow;

    /// Fills an empty scene. The game starts with the scene's first frame.
    static GameScene Assemble(Engine::Scene& scene, const GameData& data);
};

}
