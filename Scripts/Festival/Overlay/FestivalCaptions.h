#pragma once

#include "Scripts/Festival/FestivalCast.h"

namespace Kovalune::Festival {

/// Words over the show, between two times of its clock.
struct FestivalCaption {
    float Start = 0;
    float End = 0;
    std::string Title;
    std::string Subtitle;

    float OpacityAt(float time) const;
};

namespace FestivalCaptions {

/// Every caption of the show. Where two overlap, the earlier in the list is the one to show.
std::vector<FestivalCaption> For(const FestivalCast& cast);

}

}
