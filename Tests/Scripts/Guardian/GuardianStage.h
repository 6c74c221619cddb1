/*
 * Sets up the smallest world in which a guardian can be steered: a camera, a drum, a touch reader
 * and the guardian itself. The constructor binds the controller to the finger and the drum, so a
 * derived fixture can start with Hold, FlickRight or StartDrum and then let time pass.
 */
#pragma once

#include "Engine/Graphics/Camera.h"
#include "Engine/Physics/Collider.h"
#include "Scripts/Core/DrumConductor.h"
#include "Scripts/Core/Music/RhythmLibrary.h"
#include "Scripts/Core/TouchIntent.h"
#include "Scripts/Guardian/GuardianController.h"
#include "Tests/Support/Stage.h"

#include <gmock/gmock.h>

namespace Kovalune::Guardian {

/// A guardian in an empty world, with a finger and a drum.
class GuardianStage : public testing::Test, public Tests::Stage {
protected:
    explicit GuardianStage(Engine::HeadlessSettings settings = {}) : Stage(std::move(settings)) {
        Controller.Bind(Touch, Drum);
    }

    // Called while the members are being built, so it may use the scene but not the members
    // declared after the controller. The body and its collider are added before the controller.
    GuardianController& MakeGuardian() {
        Engine::Object& object = Scene().Create("Kovalune");
        object.Add<Engine::Body>();
        object.Add<Engine::CircleCollider>(GuardianController::DefaultBodyRadius);
        return object.Add<GuardianController>();
    }

    /// Beats fall at 0.1 s from now, then every second.
    void StartDrum(Core::DrumMode mode = Core::DrumMode::Night) {
        Drum.Begin(60, Core::Music::RhythmLibrary::Find(""), mode);
    }

    void Hold(Engine::Vec2 point) { Host().Controls().Press(Camera.WorldToScreen(point)); }
    // Raises the event directly, without any pointer movement, so the dash is judged at the moment
    // of the call.
    void FlickRight() { Touch.OnFlick.Raise({{1, 0}, 50}); }

    Engine::Camera& Camera = Scene().Create("Caméra").Add<Engine::Camera>(100.0f);
    Core::DrumConductor& Drum = Scene().Create("Tambour").Add<Core::DrumConductor>();
    Core::TouchIntent& Touch = Scene().Create("Doigt").Add<Core::TouchIntent>();
    GuardianController& Controller = MakeGuardian();
};

}
