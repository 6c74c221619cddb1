#pragma once

#include "Scripts/UI/GameScreen.h"
#include "Scripts/UI/GuardianOffer.h"

namespace Kovalune::Run::Guardians {
class GuardianRoster;
}

namespace Kovalune::UI {

/// The brotherhood: a card for every guardian, owned or not.
class ConfrerieScreen final : public GameScreen {
public:
    ConfrerieScreen();

    Engine::Event<> OnBack;

    /// Rebuilds the cards, and leaves the list scrolled where it was.
    void Refresh(const Run::Guardians::GuardianRoster& roster, const GuardianOffer& offer);

private:
    Label* _cowries;
    Label* _count;
    ScrollView* _list;
};

}
