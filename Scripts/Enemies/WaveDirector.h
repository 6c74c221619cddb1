#pragma once

#include "Engine/Scene/Component.h"

#include <functional>
#include <vector>

namespace Engine {
class Template;
}

namespace Kovalune::Core {
class DrumConductor;
}

namespace Kovalune::Guardian {
class GuardianController;
class GuardianCords;
}

namespace Kovalune::Village {
class VillageRuntime;
}

namespace Kovalune::Enemies {

class EnemyBase;
class MotherShadow;

/// Brings the night's enemies in on the drum's beats, as children of its object, and keeps count of them.
/// Each beat adds a fraction of an enemy to a debt, and every whole unit of debt is drawn from the village's table.
class WaveDirector final : public Engine::Component {
public:
    /// How far the night must have gone for the boss to come.
    static constexpr float BossProgress = 0.7f;

    Engine::Event<EnemyBase&> OnEnemySpawned; ///< Also for the owls that the mother shadow splits off.
    Engine::Event<EnemyBase&> OnEnemyDispelled;
    Engine::Event<MotherShadow&> OnBossArrived;

    /// `nightProgress` goes from 0 at dusk to 1 at dawn. Without `entersOnBeat`, enemies only come through `SpawnAt`.
    void Begin(Core::DrumConductor& drum, Village::VillageRuntime& village, Guardian::GuardianController& guardian,
               Guardian::GuardianCords& cords, int nightNumber, int seed, std::function<float()> nightProgress,
               bool entersOnBeat);

    /// Destroys the enemies that are left, without any event. The counts stay until the next `Begin`.
    void End();

    /// Null when there is no template, or when it makes no enemy.
    EnemyBase* SpawnAt(const Engine::Template* recipe, Engine::Vec2 position);

    int Spawned() const { return _spawned; }
    int Dispelled() const { return _dispelled; }
    int Alive() const { return static_cast<int>(_alive.size()); }

private:
    void HandleBeat();
    const Engine::Template* PickPrefab();
    EnemyBase* Spawn(const Engine::Template* recipe);
    void Track(EnemyBase& enemy);
    void HandleDispelled(EnemyBase& enemy);
    void HandleRemoved(EnemyBase& enemy);

    std::vector<Engine::Handle<EnemyBase>> _alive;
    Engine::Handle<Core::DrumConductor> _drum;
    Engine::Handle<Village::VillageRuntime> _village;
    Engine::Handle<Guardian::GuardianController> _guardian;
    Engine::Handle<Guardian::GuardianCords> _cords;
    std::function<float()> _nightProgress;
    Engine::Random _random{0};
    int _nightNumber = 1;
    float _spawnDebt = 0;
    bool _running = false;
    bool _bossSpawned = false;
    int _spawned = 0;
    int _dispelled = 0;
};

}
