#pragma once

#include "Engine/Base/Color.h"
#include "Scripts/Run/Bo/BoEffect.h"

#include <string>

namespace Engine {
class JsonMapper;
}

namespace Kovalune::Run::Bo {

/// A talisman ("bo").
struct BoDefinition {
    std::string Id = "legba-carrefour"; ///< What profiles and saved seasons remember.
    std::string DisplayName = "Statuette du carrefour";
    std::string Deity = "Legba";
    std::string Description = "Les azé qui passent près de la place sont ralentis.";
    BoEffect Effect = BoEffect::LegbaCrossroads;
    Engine::Color Color;
    bool UnlockedByDefault = true;
    int UnlockPrice = 250; ///< In cowries; negative when it is not for sale.

    void Map(Engine::JsonMapper& json);
};

}
