#pragma once

#include "Engine/UI/Label.h"
#include "Engine/UI/View.h"
#include "Scripts/Festival/Overlay/FestivalCaptions.h"

namespace Kovalune::Festival {

class RoadMap;

/// What lies over the stage: the map, a veil for the fades, the caption and "Passer". No touch goes through it.
class FestivalView final : public Engine::UI::View {
public:
    Engine::Event<> OnSkip;

    explicit FestivalView(std::span<const Village::VillageDefinition> villages);

    void ShowRoad(bool visible, float lit, float delta);
    void ShowCaption(const FestivalCaption& caption, float time);
    void HideCaption();

    /// From 0, clear, to 1, black.
    void Darken(float amount);

private:
    RoadMap& _map;
    Engine::UI::Element& _veil;
    Engine::UI::Element& _caption;
    Engine::UI::Label& _title;
    Engine::UI::Label& _subtitle;
};

}
