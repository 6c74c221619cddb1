/*
 * Reads the game's data files into one GameData, after registering the enemy and module types with
 * the same assets.
 */
#include "Scripts/App/GameData.h"

#include "Engine/Assets/Assets.h"
#include "Scripts/Enemies/EnemyTypes.h"
#include "Scripts/Village/Modules/ModuleTypes.h"

namespace Kovalune::App {

// These keys are the ones looked up in Scene.json, so a renamed key must change there too.
void SceneSettings::Map(Engine::JsonMapper& json) {
    json("Background", Background);
    json("NightLight", NightLight);
    json("NightLightIntensity", NightLightIntensity);
    json("Bloom", Bloom);
    json("Vignette", Vignette);
    json("Statuette", Statuette);
    json("Shadow", Shadow);
    json("Flame", Flame);
    json("Icon", Icon);
}

GameData GameData::Load(Engine::Assets& assets) {
    Enemies::RegisterEnemyTypes(assets);
    Village::RegisterModuleTypes(assets);
    // C++ wants designated initializers in the order of the members' declaration, and the files
    // load in that order. A new catalogue takes the same place in both.
    return {
        .Scene = assets.Load<SceneSettings>("Scene.json"),
        .Villages = Village::VillageCatalog::Load(assets),
        .VillageArt = assets.Load<Village::VillageArt>("VillageArt.json"),
        .Bo = assets.Load<Run::Bo::BoCatalog>("Talismans.json"),
        .Cosmetics = assets.Load<Run::Cosmetics::CosmeticCatalog>("Cloths.json"),
        .Guardians = assets.Load<Run::Guardians::GuardianRoster>("Guardians.json"),
        .Lore = Run::Lore::LoreCatalog::Load(assets),
        .Online = assets.Load<Run::Online::OnlineSettings>("Online.json"),
    };
}

}
