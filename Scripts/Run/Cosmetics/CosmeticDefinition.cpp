/*
 * Ties each field of a cloth to its JSON key, Cap included, although the cloth holds only a
 * pointer to that sprite.
 */
#include "Scripts/Run/Cosmetics/CosmeticDefinition.h"

#include "Engine/Base/Json.h"
#include "Engine/Graphics/Sprite.h"

namespace Kovalune::Run::Cosmetics {

void CosmeticDefinition::Map(Engine::JsonMapper& json) {
    json("Id", Id);
    json("DisplayName", DisplayName);
    json("Colors", Colors);
    json("Price", Price);
    json("OwnedByDefault", OwnedByDefault);
    json("IsFestivalGift", IsFestivalGift);
    json("Cap", Cap);
}

}
