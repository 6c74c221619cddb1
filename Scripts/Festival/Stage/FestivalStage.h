#pragma once

#include "Scripts/Festival/Stage/Audience.h"
#include "Scripts/Festival/Stage/Backdrop.h"
#include "Scripts/Festival/Troupe/Troupe.h"

namespace Kovalune::Festival {

/// All that the camera sees of the show. Everything is made here, under `root`; a frame only moves it.
class FestivalStage {
public:
    FestivalStage(Engine::Object& root, FestivalArt art, const FestivalCast& cast, StageFrame frame)
        : _art(std::move(art)), _frame(frame), _backdrop(StageProps(root), _art, frame),
          _audience(StageProps(root), _art, frame), _troupe(StageProps(root), _art, cast, frame) {}

    StageFrame Frame() const { return _frame; }

    void Tick(const FestivalMoment& moment) {
        _backdrop.Tick(moment);
        _audience.Tick(moment);
        _troupe.Tick(moment);
    }

private:
    FestivalArt _art;
    StageFrame _frame;
    Backdrop _backdrop;
    Audience _audience;
    Troupe _troupe;
};

}
