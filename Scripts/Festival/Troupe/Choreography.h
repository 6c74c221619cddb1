#pragma once

#include "Scripts/Festival/Troupe/Dancer.h"

namespace Kovalune::Festival {

/// Where each dancer should be at each moment of the show, and how hard it should dance.
class Choreography {
public:
    /// A dancer among those of its kind.
    struct Role {
        int Index = 0;
        int Count = 1;
        Engine::Vec2 Position{};
    };

    static constexpr int GeledeCount = 4; ///< A pair from the left, then a pair from the right.

    explicit Choreography(StageFrame frame) : _front(frame.Front()) {}

    /// Where dancers wait: on the left for an even index, on the right for an odd one.
    Engine::Vec2 Wing(int index) const;

    /// The last guardian is the player's, and stays to the end.
    Direction Kovalune(const Role& role, const FestivalMoment& moment) const;
    Direction Egungun(const Role& role, const FestivalMoment& moment) const;
    Direction Gelede(const Role& role, const FestivalMoment& moment) const;

    static bool EgungunWhirl(const FestivalMoment& moment);

private:
    Direction ShowKovalune(const Role& role, float since) const;
    Direction SendHome(const Role& role, const FestivalMoment& moment) const;
    Direction Flank(int index) const;

    float _front;
};

}
