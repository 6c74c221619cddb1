#pragma once

#include "Engine/Base/Maths.h"
#include "Scripts/Festival/FestivalProgramme.h"

namespace Kovalune::Festival {

/// Where the show stands: all that its parts are told, once a frame.
struct FestivalMoment {
    FestivalScene Scene;
    float Local = 0; ///< Seconds since the act began.
    float Delta = 0;
    int Beat = 0;    ///< The last one that the drum raised.
    float Phase = 0; ///< Within the beat, from 0 to 1.

    static constexpr float Ease(float x) { return Engine::SmoothStep(x); }

    FestivalAct Act() const { return Scene.Act; }
    bool Reached(FestivalAct act) const { return Act() >= act; }

    /// How much of the act has been played, from 0 to 1.
    float Share() const { return Engine::Clamp01(Local / Scene.Duration); }

    /// From 0 to 1 and back, over each beat.
    float Hop() const { return std::sin(Engine::Pi * Phase); }

    /// 0 all night, 1 once the sun is up.
    float Dawn() const {
        constexpr float DawnSeconds = 6;
        if (Act() == FestivalAct::Dawn)
            return Ease(Local / DawnSeconds);
        return Act() == FestivalAct::Credits ? 1 : 0;
    }

    /// From the instant when the player's guardian begins to fall.
    bool HasFallen() const { return Act() == FestivalAct::Credits && Local >= FestivalProgramme::FallAt; }
};

}
