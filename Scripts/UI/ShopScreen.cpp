/*
 * Lists what cowries can buy, one tab at a time. Refresh stores where the catalogues are and the
 * current offer, and Rebuild throws the old cards away and makes new ones for the selected tab.
 * The cloth and bo cards only raise events and leave the profile as it is, so a purchase shows
 * once Refresh or a change of tab has rebuilt the list.
 */
#include "Scripts/UI/ShopScreen.h"

#include "Engine/Base/Text.h"
#include "Scripts/Run/Bo/BoCatalog.h"
#include "Scripts/Run/Cosmetics/CosmeticCatalog.h"
#include "Scripts/Run/Guardians/GuardianCollection.h"
#include "Scripts/UI/GuardianCard.h"

#include <fmt/format.h>

namespace Kovalune::UI {

using namespace UiKit;
using Run::Bo::BoDefinition;
using Run::Cosmetics::CosmeticDefinition;
using Run::Guardians::GuardianCharacter;

ShopScreen::ShopScreen() : GameScreen("Boutique", 1) {
    Element& root = Root();
    root.Add(Header("Boutique", Raising(OnBack), _cowries));
    ScrollView& strip = root.Add<ScrollView>(FlexDirection::Row).NoShrink().MarginBottom(24);
    _tabs = &strip.Content().Add<TabStrip<Tab>>([this](Tab tab) { SelectTab(tab); });
    _tabs->AddTab(Tab::Guardians, "Kovalune").MarginX(8);
    _tabs->AddTab(Tab::Cloth, "Tabliers").MarginX(8);
    _tabs->AddTab(Tab::Bo, "Autel des bo").MarginX(8);
    _list = &root.Add<ScrollView>().Grow();
}

void ShopScreen::Refresh(const Run::Cosmetics::CosmeticCatalog& cosmetics, const Run::Bo::BoCatalog& bo,
                         const Run::Guardians::GuardianRoster& roster, GuardianOffer offer) {
    // Only the addresses are kept, so the catalogues and the roster must stay alive as long as the
    // shop can rebuild its list.
    _cosmetics = &cosmetics;
    _bo = &bo;
    _roster = &roster;
    _offer = std::move(offer);
    Rebuild();
}

void ShopScreen::SelectTab(Tab tab) {
    _tab = tab;
    Rebuild();
    // A new tab starts from its top. Refresh does not do this, so buying something far down the
    // list does not ask for a jump back up.
    _list->SetOffset(0);
}

void ShopScreen::Rebuild() {
    // Before the first Refresh there is no profile and the catalogue pointers are null. A tab
    // chosen then is still remembered in _tab and is built later.
    if (!_offer.Profile)
        return;
    _cowries->SetText(std::to_string(_offer.Profile->Cowries));
    _tabs->Highlight(_tab);

    Element& list = _list->Content();
    list.Clear();
    int index = 0;
    switch (_tab) {
    case Tab::Guardians:
        // The index moves on only for guardians that are listed: if the second of three is not
        // sold for cowries, the cards get 0 and 1.
        for (const GuardianCharacter& guardian : _roster->All())
            if (guardian.Unlock == Run::Guardians::GuardianUnlock::Cowries)
                list.Add(GuardianCard::Build(guardian, index++, _offer));
        break;
    case Tab::Cloth:
        for (const CosmeticDefinition& item : _cosmetics->All())
            list.Add(ClothCard(item, index++));
        break;
    case Tab::Bo:
        for (const BoDefinition& bo : _bo->All())
            list.Add(BoCard(bo, index++));
        break;
    }
}

std::unique_ptr<Element> ShopScreen::ClothCard(const CosmeticDefinition& item, int index) {
    auto card = Card(index + 4);
    Element& body = Body(*card);
    body.Add(Text(item.DisplayName, 40, Palette::Straw, true));

    Element& row = body.Add(Row()).AlignItems(Align::Center).MarginTop(16);
    const GuardianCharacter* wearer = Run::Guardians::GuardianCollection::Selected(*_offer.Profile, *_roster);
    // The cloth is shown worn only if it has a cap and the selected guardian exists and has a
    // preview. Otherwise its colours stand in for it.
    if (item.Cap && wearer && wearer->Preview()) {
        row.Add(GuardianCard::Dressed(*wearer, *item.Cap, 150, 200));
        row.Add(Grow());
    } else {
        row.Add(Swatches(item.Colors, 40)).Grow();
    }
    row.Add(ClothState(item));
    return card;
}

// The order of the tests matters. Worn comes before owned, so that the cloth being worn offers no
// button, and owned comes before gift, so that a gift already received can be put on. A gift not
// yet owned never reaches the purchase.
std::unique_ptr<Element> ShopScreen::ClothState(const CosmeticDefinition& item) {
    const Run::Progress::PlayerProfile& profile = *_offer.Profile;
    if (profile.EquippedCloth == item.Id)
        return Text("Porté", 30, Palette::Trance, true);
    if (profile.Owns(item.Id))
        return Small("Porter", [this, &item] { OnEquipCloth.Raise(item); });
    if (item.IsFestivalGift)
        return Text("Offert à la grande sortie\ndes masques", 26, WithAlpha(Palette::Ivory, 0.75f));
    // The handler keeps a reference to the catalogue's own entry, which must therefore outlive the
    // card.
    const auto buy = [this, &item] { OnBuyCloth.Raise(item); };
    // An exact balance is enough: at a price of 300, the test passes with 300 cowries and fails
    // with 299.
    return Purchase(fmt::format("Acheter ({})", item.Price), buy, profile.Cowries >= item.Price);
}

std::unique_ptr<Element> ShopScreen::BoCard(const BoDefinition& bo, int index) {
    auto card = Card(index);
    Element& body = Body(*card);
    body.Add(Text(Engine::Text::ToUpper(bo.Deity), 24, bo.Color, true)).LetterSpacing(4);
    body.Add(Text(bo.DisplayName, 38, Palette::Straw, true));
    body.Add(Text(bo.Description, 28)).MarginTop(6);

    Element& state = body.Add(Row()).JustifyContent(Justify::End).MarginTop(14);
    const Run::Progress::PlayerProfile& profile = *_offer.Profile;
    const auto unlock = [this, &bo] { OnUnlockBo.Raise(bo); };
    // An unlocked bo has no further action, so it gets a plain text in place of the button.
    if (profile.IsBoUnlocked(bo.Id))
        state.Add(Text("Sur l'autel", 28, Palette::Trance, true));
    else
        state.Add(Purchase(fmt::format("Débloquer ({})", bo.UnlockPrice), unlock, profile.Cowries >= bo.UnlockPrice));
    return card;
}

}
