/*
 * Shows the purse, a list of guardian cards and a count of those owned, all of which `Refresh`
 * takes afresh from the roster and the offer's profile, so it must run again after a purchase or a
 * choice.
 */
#include "Scripts/UI/ConfrerieScreen.h"

#include "Scripts/Run/Guardians/GuardianRoster.h"
#include "Scripts/Run/Progress/PlayerProfile.h"
#include "Scripts/UI/GuardianCard.h"

#include <fmt/format.h>

namespace Kovalune::UI {

using namespace UiKit;

ConfrerieScreen::ConfrerieScreen() : GameScreen("Confrérie", 1) {
    Element& root = Root();
    root.Add(Header("La confrérie", Raising(OnBack), _cowries));
    root.Add(Text("Choisis le Kovalune qui veillera les prochaines nuits.", 30, WithAlpha(Palette::Ivory, 0.85f)))
        .Centered();
    _count = &root.Add(Text("", 26, WithAlpha(Palette::Straw, 0.75f))).Centered().MarginTop(6).MarginBottom(20);
    _list = &root.Add<ScrollView>().Grow();
}

void ConfrerieScreen::Refresh(const Run::Guardians::GuardianRoster& roster, const GuardianOffer& offer) {
    _cowries->SetText(std::to_string(offer.Profile->Cowries));
    _list->Content().Clear();
    int total = 0;
    int owned = 0;
    for (const Run::Guardians::GuardianCharacter& guardian : roster.All()) {
        // `total` serves as the card's index, from 0, and ends as the number of guardians for the
        // count below.
        _list->Content().Add(GuardianCard::Build(guardian, total++, offer));
        owned += offer.Profile->OwnsGuardian(guardian.Id) ? 1 : 0;
    }
    _count->SetText(fmt::format("{} sur {} dans ta confrérie", owned, total));
}

}
