/*
 * Builds the overlay once, then changes only its visibility, words and position as the show calls
 * it on each frame.
 */
#include "Scripts/Festival/Overlay/FestivalView.h"

#include "Scripts/Festival/Overlay/RoadMap.h"
#include "Scripts/UI/UiKit.h"

namespace Kovalune::Festival {

using namespace Kovalune::UI;

namespace {

/// How far below its place a caption starts to appear.
constexpr float CaptionRise = 18;

/// For words that must read over the moon, the trees and the dawn.
Label& Shadowed(Label& label) {
    return label.Shadow({0, 3}, 6, Palette::Shadow.WithAlpha(0.9f));
}

}

// Members are initialised in the order the header declares them, so _caption must stay ahead of
// _title and _subtitle, which are added to it.
FestivalView::FestivalView(std::span<const Village::VillageDefinition> villages)
    : View(UiKit::Layer("Fête")), _map(Root().Add<RoadMap>(villages)), _veil(Root().Add(UiKit::Layer("Fondu"))),
      _caption(Root().Add("Légende")), _title(_caption.Add(UiKit::Title("", 68))),
      _subtitle(_caption.Add(UiKit::Centered(UiKit::Text("", 38)))) {
    Root().TakesPointer();
    _veil.Background(Palette::Shadow);
    _caption.Absolute().Left(60).Right(60).Top(Percent(8));
    Shadowed(_title).Outline(1.5f, Palette::Shadow.WithAlpha(0.85f));
    Shadowed(_subtitle).Italic().MarginTop(10);
    Root().Add(UiKit::Small("Passer", [this] { OnSkip.Raise(); })).Absolute().Top(64).Right(40);
}

// A hidden map is not updated, so its lamps and its view stay as the road left them.
void FestivalView::ShowRoad(bool visible, float lit, float delta) {
    _map.Displayed(visible);
    if (visible)
        _map.Show(lit, delta);
}

// One opacity drives both the fade and the rise: at 0.25 the words sit 13.5 below their place, at
// 1 exactly on it. They sink again as they fade out.
void FestivalView::ShowCaption(const FestivalCaption& caption, float time) {
    const float opacity = caption.OpacityAt(time);
    _caption.Opacity(opacity).Translate({0, (1 - opacity) * CaptionRise});
    _title.SetText(caption.Title);
    _subtitle.SetText(caption.Subtitle);
}

void FestivalView::HideCaption() {
    _caption.Opacity(0);
}

void FestivalView::Darken(float amount) {
    _veil.Opacity(amount);
}

}
