/*
 * Ties each field of a talisman to its JSON key, so renaming a key cuts the field off from
 * existing data.
 */
#include "Scripts/Run/Bo/BoDefinition.h"

#include "Engine/Base/Json.h"

namespace Kovalune::Run::Bo {

void BoDefinition::Map(Engine::JsonMapper& json) {
    json("Id", Id);
    json("DisplayName", DisplayName);
    json("Deity", Deity);
    json("Description", Description);
    json("Effect", Effect);
    json("Color", Color);
    json("UnlockedByDefault", UnlockedByDefault);
    json("UnlockPrice", UnlockPrice);
}

}
