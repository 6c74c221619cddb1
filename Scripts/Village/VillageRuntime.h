#pragma once

#include "Scripts/Village/House.h"
#include "Scripts/Village/INightActor.h"
#include "Scripts/Village/VillageDefinition.h"
#include "Scripts/Village/VillageLayout.h"
#include "Scripts/Village/VillageModuleBase.h"

namespace Kovalune::Village {

class ShoreWater;
struct VillageArt;

/// The village of the night. It builds everything as children of its object, relights the lamps near an awake
/// guardian, and answers the enemies' questions. Houses and modules last until the next build: hold them by handle.
class VillageRuntime final : public Engine::Component {
public:
    Engine::Event<House&> OnHouseTaken;
    Engine::Event<Lamp&, LampState> OnLampChanged;

    /// Raised at the very end of every build, after the modules are activated.
    Engine::Event<VillageRuntime&> OnBuilt;

    /// The art of the next builds, which must outlive them. With none, everything is drawn in code.
    void SetArt(const VillageArt* art) { _art = art; }
    const VillageArt* Art() const { return _art; }

    /// Replaces the village. The definition must outlive it. The same definition, seed and art give the same village.
    void Build(const VillageDefinition& definition, int nightNumber, int seed,
               Kovalune::Guardian::GuardianController& guardian, Core::DrumConductor& drum,
               Kovalune::Guardian::GuardianCords& cords, bool activateModules);

    /// Tells the modules that the night is over, and forgets the actors. The village stays as it is.
    void EndNight();

    bool IsBuilt() const { return _layout.has_value(); }

    // Only once built.
    const VillageDefinition& Definition() const { return *_definition; }
    const VillageLayout& Layout() const { return _layout.value(); }
    Kovalune::Guardian::GuardianController& Guardian() const { return *_guardian; }

    const std::vector<VillageModuleBase*>& Modules() const { return _modules; }

    // Houses.

    /// In the layout's order, the taken ones included.
    const std::vector<House*>& Houses() const { return _houses; }
    int HousesStanding() const;

    /// The nearest house not taken whose lamp burns or flickers, or null.
    House* NearestLitHouse(Engine::Vec2 from) const;

    /// The nearest house not taken whose lamp is out, or null.
    House* NearestOpenHouse(Engine::Vec2 from) const;

    float RelightRadiusMultiplier() const { return _relightRadiusMultiplier; }
    void SetRelightRadiusMultiplier(float multiplier) { _relightRadiusMultiplier = multiplier; }

    // Actors. The village does not own them: an actor must unregister when it is destroyed.

    void RegisterActor(INightActor& actor);
    void UnregisterActor(INightActor& actor);

    /// In order of registration.
    const std::vector<INightActor*>& Actors() const { return _actors; }

    /// Dispels the actors whose position passes the test, the newest first.
    template <std::predicate<Engine::Vec2> Test>
    void DispelActors(Test isHit) {
        // A dispelled actor leaves the list, and its going may empty it.
        for (std::size_t i = _actors.size(); i-- > 0;)
            if (i < _actors.size() && isHit(_actors[i]->Position()))
                _actors[i]->Dispel();
    }

    /// Where an enemy enters: along the water if there is some, else around the bounds. `unit` wraps at 1.
    Engine::Vec2 SpawnPoint(float unit) const;

    // Water.

    /// The height below which things float: minus infinity in a dry village, plus infinity on the lagoon.
    float Waterline() const { return _waterline; }
    bool IsAfloat(Engine::Vec2 point) const { return point.y < _waterline; }

    /// Brings the water to this height above the shore line. The lagoon has no shore, and stays as it is.
    void RaiseWater(float height);

    void Update() override;

private:
    void Clear();
    void BuildWater(Engine::SpriteRenderer& ground, const std::vector<Engine::Object*>& floating);
    void ActivateModules(int nightNumber, Core::DrumConductor& drum, Kovalune::Guardian::GuardianCords& cords);
    House* Nearest(Engine::Vec2 from, bool lit) const;

    float _relightRadius = 1.7f;
    float _relightRadiusMultiplier = 1;
    const VillageArt* _art = nullptr;
    const VillageDefinition* _definition = nullptr;
    std::optional<VillageLayout> _layout;
    std::vector<House*> _houses;
    std::vector<INightActor*> _actors;
    std::vector<VillageModuleBase*> _modules;
    Engine::Handle<Kovalune::Guardian::GuardianController> _guardian;
    Engine::Handle<ShoreWater> _shore;
    float _waterline = -Engine::Infinity;
};

}
