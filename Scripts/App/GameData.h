#pragma once

#include "Engine/Graphics/RenderSettings.h"
#include "Scripts/Run/Bo/BoCatalog.h"
#include "Scripts/Run/Cosmetics/CosmeticCatalog.h"
#include "Scripts/Run/Guardians/GuardianRoster.h"
#include "Scripts/Run/Lore/LoreCatalog.h"
#include "Scripts/Run/Online/OnlineSettings.h"
#include "Scripts/Village/VillageArt.h"
#include "Scripts/Village/VillageCatalog.h"

namespace Kovalune::App {

/// The look of the night, and the sprites that belong to no catalogue.
struct SceneSettings {
    Engine::Color Background;
    Engine::Color NightLight;
    float NightLightIntensity = 1;
    Engine::Bloom Bloom;
    Engine::Vignette Vignette;
    const Engine::Sprite* Statuette = nullptr;
    const Engine::Sprite* Shadow = nullptr;
    const Engine::Sprite* Flame = nullptr;
    const Engine::Sprite* Icon = nullptr;

    void Map(Engine::JsonMapper& json);
};

/// Everything that the game reads from its data files when it starts. It outlives the scenes built from it.
struct GameData {
    SceneSettings Scene;
    Village::VillageCatalog Villages;
    Village::VillageArt VillageArt;
    Run::Bo::BoCatalog Bo;
    Run::Cosmetics::CosmeticCatalog Cosmetics;
    Run::Guardians::GuardianRoster Guardians;
    Run::Lore::LoreCatalog Lore;
    Run::Online::OnlineSettings Online;

    /// Throws `Engine::DataError`.
    static GameData Load(Engine::Assets& assets);
};

}
