#pragma once

#include "Scripts/UI/GameScreen.h"
#include "Scripts/UI/GuardianOffer.h"
#include "Scripts/UI/TabStrip.h"

namespace Kovalune::Run::Bo {
class BoCatalog;
struct BoDefinition;
}

namespace Kovalune::Run::Cosmetics {
class CosmeticCatalog;
struct CosmeticDefinition;
}

namespace Kovalune::Run::Guardians {
class GuardianRoster;
}

namespace Kovalune::UI {

/// Where cowries buy guardians, cloths and talismans. It reopens on the tab last used.
class ShopScreen final : public GameScreen {
public:
    ShopScreen();

    Engine::Event<> OnBack;
    Engine::Event<const Run::Cosmetics::CosmeticDefinition&> OnBuyCloth;
    Engine::Event<const Run::Cosmetics::CosmeticDefinition&> OnEquipCloth;
    Engine::Event<const Run::Bo::BoDefinition&> OnUnlockBo;

    /// Rebuilds the current tab. The catalogues and the offer's profile are read again at each change of tab.
    void Refresh(const Run::Cosmetics::CosmeticCatalog& cosmetics, const Run::Bo::BoCatalog& bo,
                 const Run::Guardians::GuardianRoster& roster, GuardianOffer offer);

private:
    enum class Tab { Guardians, Cloth, Bo };

    void SelectTab(Tab tab);
    void Rebuild();
    std::unique_ptr<Element> ClothCard(const Run::Cosmetics::CosmeticDefinition& item, int index);
    std::unique_ptr<Element> ClothState(const Run::Cosmetics::CosmeticDefinition& item);
    std::unique_ptr<Element> BoCard(const Run::Bo::BoDefinition& bo, int index);

    Label* _cowries;
    TabStrip<Tab>* _tabs;
    ScrollView* _list;
    Tab _tab = Tab::Guardians;
    const Run::Cosmetics::CosmeticCatalog* _cosmetics = nullptr;
    const Run::Bo::BoCatalog* _bo = nullptr;
    const Run::Guardians::GuardianRoster* _roster = nullptr;
    GuardianOffer _offer;
};

}
