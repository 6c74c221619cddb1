#pragma once

#include "Engine/Base/Color.h"

#include <string>
#include <vector>

namespace Engine {
class JsonMapper;
class Sprite;
}

namespace Kovalune::Run::Cosmetics {

/// A cloth that the guardian can wear.
struct CosmeticDefinition {
    std::string Id = "tissu-rouge"; ///< What profiles remember.
    std::string DisplayName = "Tablier rouge";
    std::vector<Engine::Color> Colors{Engine::Color::White()}; ///< The swatches of its shop card.
    int Price = 150;                                           ///< Cowries.
    bool OwnedByDefault = false;
    bool IsFestivalGift = false;
    const Engine::Sprite* Cap = nullptr; ///< Drawn over the guardian.

    void Map(Engine::JsonMapper& json);
};

}
