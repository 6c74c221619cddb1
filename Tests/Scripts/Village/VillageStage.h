/*
 * Gives village tests a night to play in, the game's own catalog and art, and ways to find objects
 * by name. The catalog and art are loaded once, on first use, and shared by the tests of the
 * process, so a test copies a definition before changing it.
 */
#pragma once

#include "Engine/Graphics/SpriteRenderer.h"
#include "Scripts/Enemies/EnemyTypes.h"
#include "Scripts/Village/Modules/ModuleTypes.h"
#include "Scripts/Village/VillageArt.h"
#include "Scripts/Village/VillageCatalog.h"
#include "Tests/Support/Night/NightStage.h"

#include <gmock/gmock.h>

#include <deque>

namespace Kovalune::Village {

using Engine::Vec2;

inline const VillageCatalog& GameVillages() {
    static const VillageCatalog catalog = [] {
        // Both registrations come before Load, so the enemy and module types are known to the
        // assets when the catalog is read.
        Enemies::RegisterEnemyTypes(Tests::GameAssets());
        RegisterModuleTypes(Tests::GameAssets());
        return VillageCatalog::Load(Tests::GameAssets());
    }();
    return catalog;
}

inline const VillageArt& GameArt() {
    static const auto art = Tests::GameAssets().Load<VillageArt>("VillageArt.json");
    return art;
}

MATCHER_P2(IsNear, x, y, "") {
    return glm::distance(arg, Vec2(x, y)) < 1e-3f;
}

/// An actor that stays where it is put, and remembers what was done to it.
struct Scarecrow final : INightActor {
    Scarecrow(VillageRuntime& village, Vec2 place) : Home(village), Place(place) { village.RegisterActor(*this); }

    Vec2 Position() const override { return Place; }
    void Slow(float factor, float) override { Pace = factor; }

    void Dispel() override {
        ++Dispelled;
        Home.UnregisterActor(*this);
    }

    VillageRuntime& Home;
    Vec2 Place;
    int Dispelled = 0;
    float Pace = 1;
};

/// A real night, in a village where no enemy comes and dawn is far away.
class VillageStage : public testing::Test, public Tests::NightStage {
protected:
    VillageStage() { Definition.NightSeconds = 1000; }

    Scarecrow& Plant(Vec2 place) { return _scarecrows.emplace_back(Rig.Village, place); }

    /// The objects of the village whose name starts so, in order of creation.
    std::vector<Engine::Object*> Objects(std::string_view prefix, const Engine::Object* under = nullptr) const {
        std::vector<Engine::Object*> found;
        // Goes depth first: a match comes before those beneath it, and a child that does not match
        // is still searched. An empty prefix matches every name.
        for (Engine::Object* child : (under ? *under : Rig.Village.Object()).Children()) {
            if (child->Name().starts_with(prefix))
                found.push_back(child);
            std::ranges::copy(Objects(prefix, child), std::back_inserter(found));
        }
        return found;
    }

    Engine::SpriteRenderer& Drawing(std::string_view name) const {
        return *Objects(name).at(0)->Find<Engine::SpriteRenderer>();
    }
    const Engine::Rect& Bounds() const { return Rig.Village.Layout().Bounds(); }
    LampState LampOf(std::size_t house) const { return House(house).Lamp().State(); }

private:
    // A deque does not move its elements when it grows at the end, so references given by Plant,
    // and those handed to the village, stay good.
    std::deque<Scarecrow> _scarecrows;
};

}
