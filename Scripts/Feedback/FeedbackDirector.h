#pragma once

#include "Engine/Base/Color.h"
#include "Scripts/Guardian/SpinState.h"
#include "Scripts/Run/NightAnnouncer.h"
#include "Scripts/Run/NightResult.h"

#include <optional>

namespace Engine {
class GlobalLight;
}

namespace Kovalune::Village {
class House;
class Lamp;
class VillageRuntime;
enum class LampState;
}

namespace Kovalune::Enemies {
class EnemyBase;
}

namespace Kovalune::Run {
class NightDirector;
}

namespace Kovalune::Feedback {

class CameraShake;
class SoundPlayer;
class VfxPlayer;

/// Turns what happens in a night into what the player hears, sees and feels. It only listens, and only while enabled.
class FeedbackDirector final : public Engine::Component {
public:
    /// The director and the three devices must live as long as this component does. Without an announcer nothing is
    /// announced; without a light there is no dawn. The light's present look is taken as the night's.
    FeedbackDirector(Run::NightDirector& director, Engine::Handle<Run::NightAnnouncer> announcer, SoundPlayer& sound,
                     VfxPlayer& vfx, CameraShake& shake, Engine::Handle<Engine::GlobalLight> globalLight);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void HandleNightBegan();
    void HandleNightFinishing(Run::NightOutcome outcome);

    void HandleDash(Guardian::SpinTiming timing);
    void HandleStateChanged(Guardian::SpinState state);
    void HandleStunned();
    void HandleCordLost(int remaining);

    void HandleEnemySpawned(const Enemies::EnemyBase& enemy);
    void HandleEnemyDispelled(const Enemies::EnemyBase& enemy);
    void HandleBossArrived();

    void HandleVillageBuilt(const Village::VillageRuntime& village);
    void HandleLampChanged(const Village::Lamp& lamp, Village::LampState state);
    void HandleHouseTaken(const Village::House& house);
    void HandleModuleAnnouncement(std::string_view text, bool danger);

    void HandleLightning(Engine::Vec2 position);
    void HandleHealed(const Village::House& house);

    void ListenToModules(const Village::VillageRuntime& village);
    void Announce(std::string_view text, Run::AnnouncementTone tone);
    void Vibrate(int milliseconds);
    Engine::Task<> Dawn();

    /// From 0, the night's own light, to 1, the dawn's.
    void SetDaylight(float share);

    Run::NightDirector& _director;
    Engine::Handle<Run::NightAnnouncer> _announcer;
    SoundPlayer& _sound;
    VfxPlayer& _vfx;
    CameraShake& _shake;
    Engine::Handle<Engine::GlobalLight> _globalLight;

    // These own the subscriptions, so that dropping one ends all of its own.
    std::optional<Engine::Owner> _listener;
    std::optional<Engine::Owner> _moduleListener;

    float _baseLightIntensity = 0;
    Engine::Color _baseLightColor;
    Engine::Routine _dawn;
};

}
