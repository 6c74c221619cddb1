#pragma once

#include "Scripts/UI/GameScreen.h"

namespace Kovalune::Run::Bo {
struct BoDefinition;
}

namespace Kovalune::UI {

/// The page between two nights: what the last one gave, and the talismans from which to choose one for the next.
class VeilleeScreen final : public GameScreen {
public:
    using BoList = std::span<const Run::Bo::BoDefinition* const>;

    Engine::Event<const Run::Bo::BoDefinition*> OnChosen; ///< Null when there was nothing left to choose.
    Engine::Event<> OnLeave;

    VeilleeScreen();

    /// Fills the page without showing it. An empty milestone or advice takes no room. The talismans must outlive it.
    void Present(std::string_view summary, std::string_view milestone, std::string_view advice, BoList choices,
                 BoList worn);

private:
    std::unique_ptr<Element> BuildChoice(const Run::Bo::BoDefinition& bo, int index);

    Label* _summary;
    Label* _milestone;
    Label* _advice;
    ScrollView* _choices;
    Element* _worn;
};

}
