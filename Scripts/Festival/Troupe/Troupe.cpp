/*
 * Builds the dancers from the cast and the art, then on each tick moves them and throws particles
 * around them. The choreography answers for each dancer from its index, the size of its group and
 * its present position, and the dancer's own tick takes that answer. Dust and cowries come after,
 * so they start from where the dancers now stand, each held back by its own timer.
 */
#include "Scripts/Festival/Troupe/Troupe.h"

#include "Scripts/Core/DepthSort.h"
#include "Scripts/Core/ProceduralSprites.h"

namespace Kovalune::Festival {

using namespace Core;

namespace {

constexpr float SecondsPerDust = 0.07f;
constexpr float SecondsPerCowrie = 0.16f;
constexpr Engine::Color DustTone{0.86f, 0.68f, 0.46f, 0.34f};

}

Troupe::Troupe(StageProps props, const FestivalArt& art, const FestivalCast& cast, StageFrame frame)
    : _chance(props.Chance()), _frame(frame), _choreography(frame),
      _dust(props, "Poussière", ProceduralSprites::SoftGlow(), 40, 0, DepthSort::Flying - 2),
      _cowries(props, "Cauri", ProceduralSprites::Cowrie(), 18, 7, DepthSort::Flying + 4) {
    const auto from = [&](std::size_t wing) {
        return Dancer::Entrance{props, frame, art.Shadow, _choreography.Wing(static_cast<int>(wing))};
    };
    for (const auto* guardian : cast.Kovalune)
        _kovalune.emplace_back(from(_kovalune.size()), *guardian);
    // A set that lacks either list of pictures is skipped. Wing and foot come from the number
    // already built, so the skip leaves no gap.
    for (const EgungunSet& set : art.Egungun)
        if (!set.Calm.empty() && !set.Whirl.empty())
            _egungun.emplace_back(from(_egungun.size()), set, static_cast<int>(_egungun.size()));
    // They come in pairs: 0 and 1 share a wing and a set, 2 and 3 take the next, and the odd one
    // is mirrored. The emptiness check also keeps the modulo from dividing by zero.
    for (std::size_t i = 0; i < Choreography::GeledeCount && !art.Gelede.empty(); ++i)
        if (const Frames& frames = art.Gelede[i / 2 % art.Gelede.size()]; !frames.empty())
            _gelede.emplace_back(from(i / 2), frames, i % 2 == 1);
}

void Troupe::Tick(const FestivalMoment& moment) {
    // Only the last guardian falls. The call may repeat on later ticks, as `Fall` keeps a clock
    // that already runs.
    if (moment.HasFallen() && !_kovalune.empty())
        _kovalune.back().Fall();

    const auto lead = [&](auto& dancers, auto dance) {
        for (int index = 0; Dancer & dancer : dancers) {
            const Choreography::Role role{index++, static_cast<int>(dancers.size()), dancer.Position()};
            dancer.Tick(moment, (_choreography.*dance)(role, moment));
        }
    };
    lead(_kovalune, &Choreography::Kovalune);
    lead(_egungun, &Choreography::Egungun);
    lead(_gelede, &Choreography::Gelede);

    RaiseDust(moment);
    ThrowCowries(moment);
}

void Troupe::RaiseDust(const FestivalMoment& moment) {
    _sinceDust += moment.Delta;
    if (_sinceDust >= SecondsPerDust) {
        // Dropping the overshoot means one round of puffs per tick at most, however long the
        // frame.
        _sinceDust = 0;
        if (const Dancer* soloist = Soloist(moment))
            Puff(*soloist);
        if (Choreography::EgungunWhirl(moment))
            for (const Dancer& dancer : _egungun)
                Puff(dancer);
    }
    _dust.Tick(moment.Delta);
}

void Troupe::Puff(const Dancer& dancer) {
    // One draw sets both place and drift, so dust born on the left also moves left.
    const float side = _chance.Range(-1, 1);
    _dust.Emit({.Position = dancer.Position() + Engine::Vec2(0.8f * side, _chance.Range(0, 0.2f)),
                .Velocity = {1.1f * side, _chance.Range(0.25f, 0.6f)},
                .Size = _chance.Range(0.8f, 1.5f),
                .Growth = 1.2f,
                .Life = _chance.Range(0.7f, 1.2f),
                .Color = DustTone});
}

void Troupe::ThrowCowries(const FestivalMoment& moment) {
    _sinceCowrie += moment.Delta;
    // The timer runs outside this act too, so the first cowrie can fly as soon as the act begins.
    if (moment.Act() == FestivalAct::Round && _sinceCowrie > SecondsPerCowrie) {
        _sinceCowrie = 0;
        // From the hands of the crowd, towards the middle.
        const float x = _chance.Range(-3.8f, 3.8f);
        // The sideways pull grows with distance: from x = 2 a cowrie drifts at -0.7, give or take
        // 0.5.
        _cowries.Emit({.Position = {x, _frame.Bottom() + 2.4f},
                       .Velocity = {_chance.Range(-0.5f, 0.5f) - 0.35f * x, _chance.Range(7, 8.6f)},
                       .Size = _chance.Range(0.22f, 0.32f),
                       .Life = 1.6f,
                       .Color = Engine::Color::White()});
    }
    _cowries.Tick(moment.Delta);
}

const KovaluneDancer* Troupe::Soloist(const FestivalMoment& moment) const {
    if (_kovalune.empty())
        return nullptr;
    if (moment.Act() == FestivalAct::Kovalune) {
        const auto turn = static_cast<std::size_t>(moment.Local / FestivalProgramme::SecondsPerKovalune);
        // The last guardian keeps the solo if the act outlasts the cast: with three, turn 4 still
        // gives index 2.
        return &_kovalune[std::min(turn, _kovalune.size() - 1)];
    }
    // Outside the solos, dust rises only around the last guardian, until its collapse ends.
    return moment.HasFallen() && !_kovalune.back().HasFallen() ? &_kovalune.back() : nullptr;
}

}
