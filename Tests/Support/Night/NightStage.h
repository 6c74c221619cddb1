#pragma once

#include "Scripts/Core/DrumConductor.h"
#include "Scripts/Enemies/EnemyBase.h"
#include "Scripts/Enemies/WaveDirector.h"
#include "Scripts/Guardian/GuardianController.h"
#include "Scripts/Guardian/GuardianCords.h"
#include "Scripts/Run/NightClock.h"
#include "Scripts/Run/NightDirector.h"
#include "Scripts/Village/VillageRuntime.h"
#include "Tests/Support/Stage.h"

namespace Tests {

/// A camera and the night rig on the headless host, with a finger to play by. It is an owner, so that a test can
/// subscribe in its name; a test fixture may derive from it.
class NightStage : public Stage, public Engine::Owner {
public:
    explicit NightStage(Engine::HeadlessSettings settings = {});

    /// The game's template of one kind of enemy, such as "OwlShadow".
    static const Engine::Template* Enemy(const std::string& kind);

    /// The seed of every night that `Begin` begins.
    static constexpr int Seed = 7;

    /// Begins a night of `Definition`, always from the same seed.
    void Begin(Kovalune::Run::Bo::BoLoadout loadout = {}, int nightNumber = 1);

    /// Brings one of the game's enemies in.
    Engine::Handle<Kovalune::Enemies::EnemyBase> Spawn(const std::string& kind, Engine::Vec2 position);

    /// Brings in an enemy that cannot move, with the code's default settings.
    template <typename Kind>
    Engine::Handle<Kovalune::Enemies::EnemyBase> SpawnStill(Engine::Vec2 position) {
        return Rig.Waves.SpawnAt(&Engine::Template("Immobile").With<Kind>(R"({"Speed": 0})"), position);
    }

    Engine::Vec2 Plaza() const { return Rig.Village.Layout().Plaza(); }
    Kovalune::Village::House& House(std::size_t index) const { return *Rig.Village.Houses().at(index); }

    // The finger, in world units. It goes through the host, as a player's does.

    /// Presses, or moves the pressed finger; the next frame sees it.
    void Touch(Engine::Vec2 point);
    void Lift();

    /// Swipes and lifts, on the drum's next beat or well off it. The dash has just begun when this returns.
    void Flick(Engine::Vec2 direction, Kovalune::Guardian::SpinTiming timing);

    // Short cuts.

    /// Plays on with no finger until the guardian is dormant.
    void FallAsleep();

    /// Waits for the timing, then dashes from exactly `from`. No frame has shown the dash yet when this returns.
    void Dash(Engine::Vec2 from, Engine::Vec2 direction, Kovalune::Guardian::SpinTiming timing);

    /// The default village, where no enemy comes by itself. Change it before `Begin`.
    Kovalune::Village::VillageDefinition Definition;
    Engine::Object& Camera;
    Kovalune::Run::NightRig Rig;

    // What the director has raised.
    std::vector<Kovalune::Run::NightOutcome> Outcomes;
    std::vector<Kovalune::Run::NightResult> Results;

private:
    /// Plays frames until a flick made `lead` seconds from now would have this timing.
    void AwaitTiming(Kovalune::Guardian::SpinTiming timing, double lead);
};

}
