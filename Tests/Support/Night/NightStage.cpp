/*
 * Plays a night through the game's own rig: the wave director brings in the enemies, and the
 * finger goes through the host's controls in screen coordinates. `Flick` and `Dash` both let 0.3
 * seconds pass and then wait for the drum. `Flick` then swipes over several frames, while `Dash`
 * raises the touch event itself and so needs no lead. What the director raises is collected in
 * `Outcomes` and `Results`.
 */
#include "Tests/Support/Night/NightStage.h"

#include "Engine/Graphics/Camera.h"
#include "Scripts/Core/TouchIntent.h"
#include "Scripts/Enemies/EnemyTypes.h"
#include "Scripts/Village/VillageCameraFraming.h"

#include <gtest/gtest.h>

namespace Tests {

using namespace Kovalune;
using Engine::Vec2;
using Guardian::SpinTiming;

NightStage::NightStage(Engine::HeadlessSettings settings)
    : Stage(std::move(settings)), Camera(Scene().Create("Caméra").Add<Engine::Camera>().Object()),
      Rig(Run::NightRig::Create(Scene())) {
    Camera.Add<Village::VillageCameraFraming>(&Rig.Village);
    Rig.Director.OnNightFinishing.Subscribe(*this, [this](Run::NightOutcome outcome) { Outcomes.push_back(outcome); });
    Rig.Director.OnNightEnded.Subscribe(*this, [this](const Run::NightResult& result) { Results.push_back(result); });
}

const Engine::Template* NightStage::Enemy(const std::string& kind) {
    Enemies::RegisterEnemyTypes(GameAssets());
    const Engine::Template* recipe = GameAssets().FindTemplate("Enemies/" + kind);
    EXPECT_NE(recipe, nullptr) << kind;
    return recipe;
}

void NightStage::Begin(Run::Bo::BoLoadout loadout, int nightNumber) {
    Rig.Director.BeginNight(Run::NightSetup(&Definition, nightNumber, Seed, loadout));
}

Engine::Handle<Enemies::EnemyBase> NightStage::Spawn(const std::string& kind, Vec2 position) {
    return Rig.Waves.SpawnAt(Enemy(kind), position);
}

void NightStage::Touch(Vec2 point) {
    Host().Controls().Press(Camera.Find<Engine::Camera>()->WorldToScreen(point));
}

void NightStage::Lift() {
    Host().Controls().Release();
}

void NightStage::Flick(Vec2 direction, SpinTiming timing) {
    constexpr int SwipeFrames = 3;
    Lift();
    Seconds(0.3); // longer than the wait between two dashes
    // The swipe takes time, so the wait aims four frames ahead: three with the finger down and the
    // one after the lift. At 60 frames a second that is about 0.067 seconds.
    AwaitTiming(timing, (SwipeFrames + 1) * Host().FrameSeconds());
    const Vec2 start = Rig.Guardian.Position();
    for (int frame = 0; frame < SwipeFrames; ++frame) {
        Touch(start + direction * (0.5f * static_cast<float>(frame)));
        Frames();
    }
    Lift();
    Frames();
}

void NightStage::FallAsleep() {
    Lift();
    EXPECT_TRUE(Until([this] { return Rig.Guardian.State() == Guardian::SpinState::Dormant; }));
}

void NightStage::Dash(Vec2 from, Vec2 direction, SpinTiming timing) {
    Seconds(0.3);
    AwaitTiming(timing, 0);
    Rig.Guardian.Teleport(from);
    Rig.Touch.OnFlick.Raise({direction, 20});
}

void NightStage::AwaitTiming(SpinTiming timing, double lead) {
    const double wanted = timing == SpinTiming::Perfect ? 0 : 0.5;
    EXPECT_TRUE(Until([&] {
        const double phase = Rig.Drum.Phase() + lead / Rig.Drum.SecondsPerBeat();
        // The remainder is the signed distance in beats to the nearest wanted phase: with 0
        // wanted, a phase of 0.95 gives -0.05. Times the length of a beat it is in seconds, and a
        // frame either way is near enough, since time moves by whole frames.
        return std::abs(std::remainder(phase - wanted, 1)) * Rig.Drum.SecondsPerBeat() <= Host().FrameSeconds();
    }));
}

}
