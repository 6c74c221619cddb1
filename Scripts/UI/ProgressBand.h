#pragma once

#include "Scripts/UI/UiKit.h"

namespace Kovalune::UI {

/// A progress bar that uncovers a woven band from the left.
class ProgressBand final : public Styled<ProgressBand, Element> {
public:
    explicit ProgressBand(float height);

    /// From 0 (empty) to 1 (full); anything beyond is clamped.
    void SetValue(float value);

private:
    Element* _fill;
    Element* _fabric;
};

}
