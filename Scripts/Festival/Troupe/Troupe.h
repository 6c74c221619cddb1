#pragma once

#include "Scripts/Festival/FestivalCast.h"
#include "Scripts/Festival/Stage/Motes.h"
#include "Scripts/Festival/Troupe/Choreography.h"
#include "Scripts/Festival/Troupe/Masks.h"

namespace Kovalune::Festival {

/// Every dancer of the show, the dust that they raise and the cowries that are thrown to them.
class Troupe {
public:
    /// The art must outlive the troupe.
    Troupe(StageProps props, const FestivalArt& art, const FestivalCast& cast, StageFrame frame);

    void Tick(const FestivalMoment& moment);

private:
    void RaiseDust(const FestivalMoment& moment);
    void Puff(const Dancer& dancer);
    void ThrowCowries(const FestivalMoment& moment);

    /// The guardian that is raising dust, if one is.
    const KovaluneDancer* Soloist(const FestivalMoment& moment) const;

    Engine::Random& _chance;
    StageFrame _frame;
    Choreography _choreography;
    std::vector<KovaluneDancer> _kovalune;
    std::vector<EgungunDancer> _egungun;
    std::vector<GeledeDancer> _gelede;
    Motes _dust;
    Motes _cowries;
    float _sinceDust = 0;
    float _sinceCowrie = 0;
};

}
