/*
 * Turns a definition, a night and a seed into a living village, then runs it through the night.
 * `Build` clears the old village, lays out and assembles the new one, adds water and modules, and
 * announces it last. From then on `Update` relights lamps near the guardian, while the queries
 * search the same list of houses. `EndNight` leaves houses and modules in place; the next `Build`
 * removes them.
 */
#include "Scripts/Village/VillageRuntime.h"

#include "Engine/Assets/Template.h"
#include "Scripts/Guardian/GuardianController.h"
#include "Scripts/Village/VillageAssembly.h"
#include "Scripts/Village/VillageLayoutBuilder.h"
#include "Scripts/Village/Water/LagoonWater.h"
#include "Scripts/Village/Water/ShoreWater.h"

namespace Kovalune::Village {

using namespace Engine;

void VillageRuntime::Build(const VillageDefinition& definition, int nightNumber, int seed,
                           Kovalune::Guardian::GuardianController& guardian, Core::DrumConductor& drum,
                           Kovalune::Guardian::GuardianCords& cords, bool activateModules) {
    // The old children and the pointers to them must go before new ones are made under the same
    // object.
    Clear();
    _definition = &definition;
    _layout = VillageLayoutBuilder::Build(definition, seed);
    _guardian = guardian;

    VillageScenery scenery = AssembleVillage(Object(), definition, *_layout, _art, seed);
    _houses = std::move(scenery.Houses);
    for (House* house : _houses) {
        // The events of houses and lamps are passed on through the village's own, so a listener
        // need not subscribe again to each new house.
        house->OnTaken.Subscribe(*this, [this](House& taken) { OnHouseTaken.Raise(taken); });
        house->Lamp().OnStateChanged.Subscribe(
            *this, [this](Lamp& lamp, LampState state) { OnLampChanged.Raise(lamp, state); });
    }
    BuildWater(*scenery.Ground, scenery.Floating);
    if (activateModules)
        ActivateModules(nightNumber, drum, cords);
    // Raised last, so that listeners find houses, water and modules in place.
    OnBuilt.Raise(*this);
}

void VillageRuntime::Clear() {
    _houses.clear();
    _actors.clear();
    _modules.clear();
    // Below every point: a village without water has nothing under the waterline.
    _waterline = -Infinity;
    Object().DestroyChildren();
}

void VillageRuntime::BuildWater(SpriteRenderer& ground, const std::vector<Engine::Object*>& floating) {
    // The biome is tested before the band, so a lagoon is water throughout, whatever its layout.
    if (_definition->Biome == Biome::Lagoon) {
        _waterline = Infinity;
        Object().CreateChild("Lagune").Add<LagoonWater>().Fill(*this, ground, floating);
    } else if (const std::optional<Rect> band = _layout->WaterBand()) {
        // Set even without art, since the waterline does not depend on the drawn shore.
        _waterline = band->YMax();
        if (_art) {
            _shore = Object().CreateChild("Rivage").Add<ShoreWater>();
            _shore->Fill(*this, *band, floating);
        }
    }
}

void VillageRuntime::ActivateModules(int nightNumber, Core::DrumConductor& drum,
                                     Kovalune::Guardian::GuardianCords& cords) {
    for (const Template* prefab : _definition->ModulePrefabs) {
        if (!prefab)
            continue;
        if (auto* module = prefab->Instantiate(Object()).Find<VillageModuleBase>()) {
            // Listed before it is activated, so the module is already among the village's own when
            // `OnActivated` runs.
            _modules.push_back(module);
            module->Activate(*this, nightNumber, drum, cords);
        } else {
            Log::Error("Le prefab {} n'a pas de VillageModuleBase.", prefab->Name());
        }
    }
}

void VillageRuntime::EndNight() {
    // The modules stay listed, for they go on until the next `Clear`; only the actors are dropped.
    for (VillageModuleBase* module : _modules)
        module->OnNightEnded();
    _actors.clear();
}

void VillageRuntime::Update() {
    if (!_guardian || _guardian->State() == Kovalune::Guardian::SpinState::Dormant)
        return;
    const Vec2 guardian = _guardian->Position();
    // Distances are compared squared, which spares a square root for each house.
    const float radius = _relightRadius * _relightRadiusMultiplier;
    for (House* house : _houses)
        if (!house->IsTaken() && LengthSquared(house->Position() - guardian) <= radius * radius)
            house->Lamp().Relight();
}

int VillageRuntime::HousesStanding() const {
    return static_cast<int>(std::ranges::count(_houses, false, &House::IsTaken));
}

House* VillageRuntime::NearestLitHouse(Vec2 from) const {
    return Nearest(from, true);
}

House* VillageRuntime::NearestOpenHouse(Vec2 from) const {
    return Nearest(from, false);
}

// Taken houses never count. The strict comparison lets the earlier house win a tie, and null means
// that no house matches.
House* VillageRuntime::Nearest(Vec2 from, bool lit) const {
    House* nearest = nullptr;
    float nearestDistance = Infinity;
    for (House* house : _houses) {
        const float distance = LengthSquared(house->Position() - from);
        if (!house->IsTaken() && house->Lamp().IsLit() == lit && distance < nearestDistance) {
            nearest = house;
            nearestDistance = distance;
        }
    }
    return nearest;
}

// Registering twice has no further effect, and neither does unregistering an actor that `EndNight`
// has already dropped.
void VillageRuntime::RegisterActor(INightActor& actor) {
    if (std::ranges::find(_actors, &actor) == _actors.end())
        _actors.push_back(&actor);
}

void VillageRuntime::UnregisterActor(INightActor& actor) {
    std::erase(_actors, &actor);
}

Vec2 VillageRuntime::SpawnPoint(float unit) const {
    constexpr float ShareOfDepth = 0.4f; // from the far side of the water toward the shore
    const std::optional<Rect> band = Layout().WaterBand();
    if (!band)
        return Layout().EdgePoint(unit);
    // The band runs past the bounds, so it is cut to the playable part. By the default sizes, a
    // waterside village keeps y from -4.3 to 0, and the point lies at -4.3 + 0.4 * 4.3 = -2.58.
    const Rect water = band->Intersection(Layout().Bounds());
    return water.Min() + water.Size() * Vec2(Repeat(unit, 1), ShareOfDepth);
}

void VillageRuntime::RaiseWater(float height) {
    if (Definition().Biome == Biome::Lagoon)
        return;
    // Measured from the shore at rest, not from the current waterline: two calls with 1 raise it
    // by 1 in all, and 0 brings it back to the shore line.
    _waterline = Layout().ShoreLine() + height;
    if (_shore)
        _shore->Rise(height);
}

}
