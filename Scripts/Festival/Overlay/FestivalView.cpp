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
    return label.Shadow({0, 3}, 6, Palette::Shadow.WithAlpha(0.9f)).Outline(1.5f, Palette::Shadow.WithAlpha(0.85f));
}

}

FestivalView::FestivalView(std::span<const Village::VillageDefinition> villages, std::span<const MapPatch> patches)
    : View(UiKit::Layer("Fête")), _map(Root().Add<RoadMap>(villages, patches)),
      _veil(Root().Add(UiKit::Layer("Fondu"))), _caption(Root().Add("Légende")),
      _title(_caption.Add(UiKit::Title("", 68))), _subtitle(_caption.Add(UiKit::Text("", 38))) {
    Root().TakesPointer();
    _veil.Background(Palette::Shadow);
    _caption.Absolute().Left(36).Right(36).Top(Percent(8));
    Shadowed(_title);
    // On a short screen it falls on the lanterns and on the brightest of the dawn.
    Shadowed(_subtitle).Centered().Italic().MarginTop(10).AlignSelf(Align::Center);
    _subtitle.Background(Palette::Shadow.WithAlpha(0.88f)).Rounded(30).PaddingX(24).PaddingY(8);

    Button& skip = Root().Add(UiKit::Small("Passer", [this] { OnSkip.Raise(); }));
    skip.Absolute().Top(64).Right(40).Background(Palette::Night); // the map's yellow border passes behind it
}

void FestivalView::ShowRoad(bool visible, float lit, float delta) {
    _map.Displayed(visible);
    if (visible)
        _map.Show(lit, delta);
}

void FestivalView::ShowCaption(const FestivalCaption& caption, float time) {
    const float opacity = caption.OpacityAt(time);
    _caption.Opacity(opacity).Translate({0, (1 - opacity) * CaptionRise});
    _title.SetText(caption.Title);
    _subtitle.SetText(caption.Subtitle).Displayed(!caption.Subtitle.empty());
}

void FestivalView::HideCaption() {
    _caption.Opacity(0);
}

void FestivalView::Darken(float amount) {
    _veil.Opacity(amount);
}

}
