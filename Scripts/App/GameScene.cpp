/*
 * Builds the scene from the outside in: rendering, camera and light, then the night's rig, the
 * effects that follow it, and last the GameFlow that leads them all. Each part receives the
 * earlier ones by reference or pointer, so the order of creation matters.
 */
#include "Scripts/App/GameScene.h"

#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Lights.h"
#include "Engine/Scene/Scene.h"
#include "Scripts/Feedback/CameraShake.h"
#include "Scripts/Feedback/FeedbackDirector.h"
#include "Scripts/Feedback/SoundPlayer.h"
#include "Scripts/Feedback/VfxPlayer.h"
#include "Scripts/Guardian/GuardianVisual.h"
#include "Scripts/Rendering/NightFinish.h"
#include "Scripts/Run/NightAnnouncer.h"
#include "Scripts/Village/VillageCameraFraming.h"
#include "Scripts/Village/VillageRuntime.h"

namespace Kovalune::App {

GameScene GameScene::Assemble(Engine::Scene& scene, const GameData& data) {
    const SceneSettings& look = data.Scene;
    auto& rendering = scene.System<Engine::RenderSettings>();
    rendering.Bloom = look.Bloom;
    rendering.Vignette = look.Vignette;
    rendering.Finish = std::make_shared<Rendering::NightFinish>();

    auto& camera = scene.Create("Caméra").Add<Engine::Camera>();
    camera.SetBackground(look.Background);
    auto& light = scene.Create("Nuit").Add<Engine::GlobalLight>(look.NightLight, look.NightLightIntensity);

    const Run::NightRig rig = Run::NightRig::Create(scene);
    // The village gets the address of the art inside data, one reason why data must outlive the
    // scene.
    rig.Village.SetArt(&data.VillageArt);
    rig.GuardianVisual.SetProps(look.Statuette, look.Shadow);
    camera.Object().Add<Village::VillageCameraFraming>(&rig.Village);

    Engine::Object& effects = scene.Create("Effets");
    auto& announcer = effects.Add<Run::NightAnnouncer>();
    auto& sound = effects.Add<Feedback::SoundPlayer>();
    auto& particles = effects.Add<Feedback::VfxPlayer>();
    // Sits on the camera's own object, beside the village framing, while the other effects share
    // "Effets".
    auto& shake = camera.Object().Add<Feedback::CameraShake>();
    effects.Add<Feedback::FeedbackDirector>(rig.Director, announcer, sound, particles, shake, &light);

    // GameFlow comes last because its constructor takes the director, the announcer and the sound
    // player, and it holds on to data by reference.
    return {camera, rig, scene.Create("Jeu").Add<GameFlow>(data, rig.Director, announcer, sound)};
}

}
