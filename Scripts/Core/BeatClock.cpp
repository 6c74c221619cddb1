/*
 * Maps seconds to beats and back by a start time and a tempo, with BeatPosition as the shared
 * step; changing tempo yields a new clock.
 */
#include "Scripts/Core/BeatClock.h"

#include "Engine/Base/Maths.h"

#include <cmath>
#include <stdexcept>

namespace Kovalune::Core {

BeatClock::BeatClock(double startTime, double beatsPerMinute) : _startTime(startTime), _beatsPerMinute(beatsPerMinute) {
    // Written as a negation so that NaN is refused too.
    if (!(beatsPerMinute > 0))
        throw std::invalid_argument("Le tempo doit être strictement positif.");
}

int BeatClock::BeatIndex(double time) const {
    return Engine::FloorToInt(BeatPosition(time));
}

double BeatClock::Phase(double time) const {
    const double position = BeatPosition(time);
    return position - std::floor(position);
}

double BeatClock::SecondsToNearestBeat(double time) const {
    const double position = BeatPosition(time);
    return (position - std::nearbyint(position)) * SecondsPerBeat();
}

double BeatClock::NextBeatTime(double time) const {
    return _startTime + SecondsPerBeat() * (BeatIndex(time) + 1);
}

BeatClock BeatClock::WithTempo(double beatsPerMinute, double atTime) const {
    BeatClock clock(atTime, beatsPerMinute);
    // Moves the start back by the beats already run: at 120 per minute, beat 8 at second 10 gives
    // 10 - 0.5 * 8 = 6.
    clock._startTime -= clock.SecondsPerBeat() * BeatPosition(atTime);
    return clock;
}

}
