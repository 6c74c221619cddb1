#include "Engine/Graphics/Camera.h"
#include "Scripts/Feedback/CameraShake.h"
#include "Scripts/Feedback/Haptics.h"
#include "Scripts/Feedback/SoundPlayer.h"
#include "Scripts/Feedback/VfxPlayer.h"
#include "Tests/Support/LogWatch.h"
#include "Tests/Support/Stage.h"

#include <gmock/gmock.h>

namespace Kovalune::Feedback {
namespace {

using namespace testing;
using Core::SoundId;
using Engine::Vec2;

class DeviceTest : public Test, public Tests::Stage {
protected:
    // From here on, the named bridge method throws instead of answering.
    void Refuse(const std::string& className, const std::string& method) {
        // The lambda does nothing but throw, so without a written return type it would be deduced
        // as void.
        Host().Bridge().Answer(className, method, [](const Engine::DeviceArguments&) -> Engine::DeviceValue {
            throw Engine::BridgeError("refusé");
        });
    }
};

TEST_F(DeviceTest, ASoundGuardsAgainstItsOwnRepeatsInRealTime) {
    auto& player = Scene().Create("Sons").Add<SoundPlayer>();
    const auto isHeard = [&](SoundId id, float interval = -1) {
        player.Play(id, 1, interval);
        // Takes the host's list and leaves it empty, so that each call sees its own sound alone.
        return !std::exchange(Host().Sounds(), {}).empty();
    };
    Scene().Time().SetScale(0);
    Host().Audio().SetPaused(true);

    // A play at volume 0 must not start the guard either: the same sound is heard right after.
    player.SetVolume(0);
    EXPECT_FALSE(isHeard(SoundId::Owl));
    player.SetVolume(0.5f);
    EXPECT_TRUE(isHeard(SoundId::Owl));
    // The guard is kept per sound, so the gong is not held back by the owl. An interval of 0 lifts
    // it even for an immediate repeat.
    EXPECT_TRUE(isHeard(SoundId::Gong));
    EXPECT_TRUE(isHeard(SoundId::Gong, 0));
    // Three frames are too few, the fourth frees the sound, although scene time stands still. The
    // refused attempt in between must not restart the wait.
    Frames(3);
    EXPECT_FALSE(isHeard(SoundId::Owl));
    Frames();
    EXPECT_TRUE(isHeard(SoundId::Owl));

    player.Play(SoundId::Horn, 0.8f);
    // Gain is the player's volume times the call's: 0.5 * 0.8 = 0.4.
    EXPECT_FLOAT_EQ(Host().Sounds().back().Gain, 0.4f);
    std::array<float, 64> output{};
    Host().Audio().Mix(output);
    EXPECT_THAT(output, Contains(Ne(0))) << "effects sound through a pause";
}

TEST_F(DeviceTest, SparksSpreadAllAroundFadeAndStandStillInAPause) {
    // The player stands away from the burst, so sparks placed relative to it instead of to the
    // scene would be found out.
    auto& vfx = Scene().Create("Effets").SetPosition({7, 7}).Add<VfxPlayer>();
    const std::vector<Engine::Object*> pool = vfx.Object().Children();
    const auto shown = [&] {
        return std::ranges::count_if(
            pool, [](auto* spark) { return spark->template Find<Engine::SpriteRenderer>()->IsEnabled(); });
    };
    const Vec2 origin{1, 2};
    vfx.Burst(origin, {}, 5, 4, 0.5f, 1);
    Seconds(0.2);
    Scene().Time().SetScale(0);
    Seconds(1);
    EXPECT_EQ(shown(), 5);
    for (std::size_t i = 0; i < 5; ++i) {
        const Vec2 flight = pool[i]->Position() - origin;
        // Five sparks share the circle in sectors of 72 degrees, each leaving within the first 0.6
        // of its own: spark 2 flies between 144 and 187.2 degrees.
        const float degrees = Engine::Repeat(Engine::Degrees(std::atan2(flight.y, flight.x)), 360);
        EXPECT_THAT(degrees / 72 - static_cast<float>(i), AllOf(Ge(0), Le(0.6f)));
        EXPECT_THAT(glm::length(flight), AllOf(Gt(0.3f), Lt(0.7f)));
        // 0.2 s of a 0.5 s life have passed, leaving 0.6 of the opacity. The second spent at scale
        // 0 must not count.
        EXPECT_NEAR(pool[i]->Find<Engine::SpriteRenderer>()->Color().A, 0.6, 0.11);
    }
    Scene().Time().SetScale(1);
    // Brings the sparks' age to 0.65 s, past the end of their life.
    Seconds(0.45);
    EXPECT_EQ(shown(), 0);
}

TEST_F(DeviceTest, AFullPoolRestartsItsOldestParticle) {
    auto& vfx = Scene().Create("Effets").Add<VfxPlayer>();
    vfx.Burst({}, {}, VfxPlayer::PoolSize, 4, 1, 1);
    Seconds(0.5);
    // No particle is free, so the ring has to take over the first one started, pool[0].
    vfx.Ring({3, 3}, {}, 2, 6, 1);
    Seconds(0.5);

    const std::vector<Engine::Object*> pool = vfx.Object().Children();
    EXPECT_EQ(pool.size(), VfxPlayer::PoolSize);
    EXPECT_EQ(pool[0]->Position(), Vec2(3, 3));
    // Halfway through its second the ring has made three quarters of its growth: 2 + 0.75 * 4 = 5,
    // where even growth would give 4.
    EXPECT_NEAR(pool[0]->LocalScale().x, 5, 0.01);
}

TEST_F(DeviceTest, AShakeIsCappedKeepsTheStrongerAndLeavesNoOffsetAfterAReframing) {
    auto& camera = Scene().Create("Caméra").Add<Engine::Camera>();
    auto& shake = camera.Object().Add<CameraShake>();
    const Vec2 corner = camera.View().Min();
    Scene().Time().SetScale(0);

    shake.Shake(50, 9);
    // The weaker shake must not replace the running one: at 0.01 the view could not move by the
    // 0.05 required below.
    shake.Shake(0.01f, 0.25f);
    float farthest = 0;
    for (int frame = 0; frame < 10; ++frame) {
        Frames();
        const Vec2 offset = glm::abs(camera.View().Min() - corner);
        farthest = std::max({farthest, offset.x, offset.y});
    }
    EXPECT_THAT(farthest, AllOf(Gt(0.05f), Le(CameraShake::MaxAmplitude)));

    // Moved while the shake may still be displacing the view. Afterwards the view must have
    // shifted by exactly (4, 8), with no shake left in the camera's position.
    camera.Object().SetPosition({4, 8});
    Seconds(0.15);
    EXPECT_EQ(camera.View().Min(), corner + Vec2(4, 8));
}

TEST_F(DeviceTest, VibrationCanBeSwitchedOffAndWorksOnOlderPhones) {
    Haptics& haptics = Haptics::Of(Scene());
    // A pulse of no length is dropped: the list below begins with 35.
    haptics.Pulse(0);
    haptics.Pulse(35);
    // Without this method the pulse of 60 must still arrive, by another call.
    Refuse("android.os.VibrationEffect", "createOneShot");
    haptics.Pulse(60);
    haptics.SetEnabled(false);
    haptics.Pulse(90);
    EXPECT_THAT(Host().Vibrations(), ElementsAre(35, 60));
}

TEST_F(DeviceTest, AMissingVibratorIsReportedOnceAndTheHostPulsesInstead) {
    const Tests::LogWatch log("[Haptics] Vibreur indisponible : refusé");
    // Refused before the first use of Haptics in the scene, so the vibrator is never obtained.
    Refuse(Engine::StandInBridge::ActivityClass, "getSystemService");
    Haptics::Of(Scene()).Pulse(35);
    Haptics::Of(Scene()).Pulse(35);
    // Both pulses still reach the host, noted as 0 because the length of 35 is lost on this path,
    // while the log is written once.
    EXPECT_THAT(Host().Vibrations(), ElementsAre(0, 0));
    EXPECT_EQ(log.Count(), 1u);
}

}
}
