/*
 * Works out a target, an ardour and a haste for a dancer from its role and the moment. Nothing is
 * remembered between calls: the front line is fixed at construction, and the role's current
 * position is what lets a dancer hold its place or leave from where it stands. Each public role
 * method switches on the act, and its default branch covers the acts that it does not name. The
 * front line is negative, so a larger multiple of it is nearer to the viewer.
 */
#include "Scripts/Festival/Troupe/Choreography.h"

namespace Kovalune::Festival {

using Engine::Vec2;
using FestivalProgramme::SecondsPerKovalune;
using Role = Choreography::Role;

namespace {

// Seconds into the Egungun's act.
constexpr float WhirlAt = 2.2f;
// The whirl includes its start and excludes this end; both are tested in EgungunWhirl.
constexpr float WhirlEnd = 8.4f;

/// The round stops dead this many seconds before its end.
constexpr float StillBefore = 1.3f;

constexpr float GentleArdour = 0.25f;

float RoundClock(const FestivalMoment& moment) {
    // Once the still part begins the clock stays at its limit, so ring targets computed from it
    // stop moving. In a round of 10 seconds it would stop at 8.7.
    return std::min(moment.Local, moment.Scene.Duration - StillBefore);
}

bool IsStill(const FestivalMoment& moment) {
    return moment.Local > moment.Scene.Duration - StillBefore;
}

float RoundArdour(const FestivalMoment& moment) {
    return IsStill(moment) ? 0 : 1;
}

/// Spreads the dancers evenly round an ellipse, which has turned by `radians`. The first starts at `radii.y`.
Vec2 RingPlace(const Role& role, float centerY, Vec2 radii, float radians) {
    // With four dancers and no turn, index 1 is a quarter of the way round, at +radii.x. A
    // negative radii.y puts the first dancer on the near side instead of the far one.
    const float angle = Engine::TwoPi * static_cast<float>(role.Index) / static_cast<float>(role.Count) + radians;
    return {radii.x * std::sin(angle), centerY + radii.y * std::cos(angle)};
}

/// The guardians line the back of the square, filling it from both ends towards the middle.
Vec2 ArcPlace(const Role& role) {
    const int last = role.Count - 1;
    // Even indices count up from the left end and odd ones down from the right. Five guardians
    // take slots 0, 4, 1, 3, 2, so the last one gets the middle.
    const int slot = role.Index % 2 == 0 ? role.Index / 2 : last - role.Index / 2;
    // Maps the slots to the range from -1 to 1. A lone guardian would divide by zero, so it is put
    // in the centre. The square of this value then brings the ends 0.75 nearer than the middle.
    const float across = last == 0 ? 0 : 2 * static_cast<float>(slot) / static_cast<float>(last) - 1;
    return {3.45f * across, 0.15f - 0.75f * across * across};
}

bool AwaitsTurn(const FestivalMoment& moment, float turn) {
    return moment.Act() == FestivalAct::Dawn && moment.Local < turn;
}

/// Keeps a dancer in the wings before its act, and takes it back there `turn` seconds into the dawn.
Direction Leave(const Role& role, float wing, const FestivalMoment& moment, float turn) {
    // Aiming at its own position holds the dancer until its turn. The wing lies at 6.8, past the
    // 6.5 where Dancer hides itself, so the slow end of the glide happens out of sight.
    return {AwaitsTurn(moment, turn) ? role.Position : Vec2(wing, role.Position.y), 0, 0.9f};
}

}

Vec2 Choreography::Wing(int index) const {
    return {index % 2 == 0 ? -StageFrame::Wings : StageFrame::Wings, 0.6f * _front};
}

Direction Choreography::Kovalune(const Role& role, const FestivalMoment& moment) const {
    switch (moment.Act()) {
    case FestivalAct::Road:
    case FestivalAct::Square: return {Wing(role.Index)};
    case FestivalAct::Kovalune:
        // Shifts the act's time so that each guardian sees zero at the start of its own solo; it
        // is negative while earlier ones perform.
        return ShowKovalune(role, moment.Local - SecondsPerKovalune * static_cast<float>(role.Index));
    case FestivalAct::Egungun:
    case FestivalAct::Gelede: return {ArcPlace(role), GentleArdour};
    case FestivalAct::Round: {
        // The centre and the radius share this depth, so the far side of the ring touches y = 0
        // and the near side reaches 1.12 times the front.
        const float depth = -0.56f * _front;
        return {RingPlace(role, -depth, {3.5f, depth}, 0.85f * RoundClock(moment)), RoundArdour(moment), 0.22f};
    }
    default: return SendHome(role, moment);
    }
}

Direction Choreography::Egungun(const Role& role, const FestivalMoment& moment) const {
    const auto index = static_cast<float>(role.Index);
    switch (moment.Act()) {
    case FestivalAct::Egungun:
        if (moment.Local < WhirlAt)
            return {{(index - 1) * 2.1f, _front * (role.Index == 1 ? 0.8f : 1)}, 0, 0.7f};
        if (EgungunWhirl(moment)) {
            // The quarter turn back starts the first dancer at x = -2.2, close to the -2.1 where
            // it stood before the whirl.
            const float turned = 1.9f * (moment.Local - WhirlAt) - Engine::Pi / 2;
            return {RingPlace(role, 0.82f * _front, {2.2f, -0.85f}, turned), 1, 0.16f};
        }
        return Flank(role.Index);
    case FestivalAct::Gelede: return Flank(role.Index);
    case FestivalAct::Round: // inside the guardians' ring, and against it
        return {RingPlace(role, 0.6f * _front, {2, 0.7f}, -1.5f * RoundClock(moment)), RoundArdour(moment), 0.2f};
    // The three leave 0.6, 1.1 and 1.6 seconds into the dawn.
    default: return Leave(role, Wing(role.Index).x, moment, 0.6f + 0.5f * index);
    }
}

Direction Choreography::Gelede(const Role& role, const FestivalMoment& moment) const {
    constexpr float Haste = 0.45f;
    const float side = role.Index < GeledeCount / 2 ? -1 : 1;
    const bool inner = role.Index % 2 == 1;
    switch (moment.Act()) {
    case FestivalAct::Gelede: {
        // Halfway through the act the inner and outer dancers of a pair trade their x, 0.9 for
        // 2.65. Their y stays different, so they pass at separate depths.
        const bool swapped = moment.Share() > 0.5f;
        return {{side * (inner != swapped ? 0.9f : 2.65f), _front * (inner ? 1.06f : 0.86f)}, 1, Haste};
    }
    case FestivalAct::Round: return {{side * (inner ? 0.6f : 1.5f), _front * (inner ? 1.05f : 0.85f)}, 1, Haste};
    default: return Leave(role, side * StageFrame::Wings, moment, 1.2f + 0.3f * static_cast<float>(role.Index));
    }
}

bool Choreography::EgungunWhirl(const FestivalMoment& moment) {
    if (moment.Act() == FestivalAct::Egungun)
        return moment.Local >= WhirlAt && moment.Local < WhirlEnd;
    return moment.Act() == FestivalAct::Round && !IsStill(moment);
}

Direction Choreography::ShowKovalune(const Role& role, float since) const {
    // Before its solo the guardian waits in the wings, during it it holds the front centre at full
    // ardour, and afterwards it joins the arc.
    if (since < 0)
        return {Wing(role.Index)};
    if (since < SecondsPerKovalune)
        return {{0, _front}, 1, 0.26f};
    return {ArcPlace(role), GentleArdour, 0.4f};
}

Direction Choreography::SendHome(const Role& role, const FestivalMoment& moment) const {
    constexpr float Haste = 0.8f;
    // This test comes before the departures, so the last guardian never gets a turn to leave.
    if (role.Index == role.Count - 1)
        return {{0, 0.9f * _front}, 0.3f, 0.9f};
    if (AwaitsTurn(moment, 1.8f + 0.5f * static_cast<float>(role.Index)))
        return {role.Position, 0, Haste};
    // The side comes from where the guardian stands, not from its index as in Wing, so it does not
    // cross the square to go out.
    return {{role.Position.x >= 0 ? StageFrame::Wings : -StageFrame::Wings, role.Position.y}, 0.7f, Haste};
}

/// The Egungun make room for the Gelede.
Direction Choreography::Flank(int index) const {
    const Vec2 place = index == 1 ? Vec2(0, 0.28f * _front) : Vec2(index == 0 ? -3.35f : 3.35f, 0.36f * _front);
    return {place, 0, 0.4f};
}

}
