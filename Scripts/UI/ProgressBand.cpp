#include "Scripts/UI/ProgressBand.h"

namespace Kovalune::UI {

ProgressBand::ProgressBand(float height)
    : _fill(&Add().Height(Percent(100)).Clip()), _fabric(&_fill->Add(UiKit::FabricBand(0, height))) {
    Height(height).NoShrink().Clip().Rounded(height / 2);
    Background(Palette::Shadow.WithAlpha(0.9f)).Border(2, Palette::Straw.WithAlpha(0.5f));
    // The weave keeps the width of the whole track, so that the fill uncovers its stripes instead of squeezing them.
    OnGeometryChanged.Subscribe(*this, [this] { _fabric->Width(Bounds().Width); });
    SetValue(0);
}

void ProgressBand::SetValue(float value) {
    _fill->Width(Percent(value > 0 ? 100 * std::min(value, 1.0f) : 0));
}

}
