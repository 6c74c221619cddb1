/*
 * Ties a guardian's fields to their JSON keys, with the traits as a nested record that MapJson
 * describes.
 */
#include "Scripts/Run/Guardians/GuardianCharacter.h"

#include "Engine/Base/Json.h"
#include "Engine/Graphics/Sprite.h"

namespace Kovalune::Guardian {

// Stands in the namespace of GuardianTraits so that argument-dependent lookup can find it when Map
// passes Traits to the mapper.
static void MapJson(Engine::JsonMapper& json, GuardianTraits& traits) {
    json.Record([&] {
        json("Speed", traits.Speed);
        json("Aura", traits.Aura);
        json("Dash", traits.Dash);
        json("Rhythm", traits.Rhythm);
        json("ExtraCords", traits.ExtraCords);
    });
}

}

namespace Kovalune::Run::Guardians {

void GuardianCharacter::Map(Engine::JsonMapper& json) {
    json("Id", Id);
    json("DisplayName", DisplayName);
    json("Origin", Origin);
    json("Story", Story);
    json("TraitSummary", TraitSummary);
    json("Traits", Traits);
    json("AuraColor", AuraColor);
    json("Unlock", Unlock);
    json("UnlockVillage", UnlockVillage);
    json("CowriePrice", CowriePrice);
    json("SpinFrames", SpinFrames);
    json("Pile", Pile);
    json("CapLift", CapLift);
    json("CapScale", CapScale);
}

}
