/*
 * Ties each field of a page to a JSON key of the same name, so renaming a key changes what page
 * files must contain.
 */
#include "Scripts/Run/Lore/LoreEntry.h"

#include "Engine/Base/Json.h"
#include "Engine/Graphics/Sprite.h"

namespace Kovalune::Run::Lore {

void LoreEntry::Map(Engine::JsonMapper& json) {
    json("Id", Id);
    json("Category", Category);
    json("Title", Title);
    json("Subtitle", Subtitle);
    json("Illustration", Illustration);
    json("Paragraphs", Paragraphs);
    json("Sources", Sources);
    json("RequiredVillage", RequiredVillage);
}

}
