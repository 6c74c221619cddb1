/*
 * Fills the square with spectators, musicians and a crowd, and moves them to the drum. The
 * constructor adds the sprites once; Tick then turns the moment into one measure of spirit, which
 * sets how high they hop, who cheers and whether the musicians play. A spectator's index chooses
 * its pictures and also times its hop and its cheer, so the order of seating shows on the stage.
 */
#include "Scripts/Festival/Stage/Audience.h"

#include "Scripts/Core/DepthSort.h"

namespace Kovalune::Festival {

using namespace Engine;
using namespace Core;

namespace {

constexpr int BackRowCount = 13;
constexpr int SideCount = 4;

/// Spectators stand outside the torchlight.
constexpr Color Dim{0.72f, 0.6f, 0.62f};

/// How excited the square is: 0 when still, about 1 in full cry.
float SpiritOf(const FestivalMoment& moment) {
    switch (moment.Act()) {
    case FestivalAct::Road: return 0;
    case FestivalAct::Square: return 0.5f * moment.Share();
    case FestivalAct::Kovalune: return 0.7f;
    case FestivalAct::Egungun: return 1;
    case FestivalAct::Gelede: return 0.8f;
    case FestivalAct::Round: return 1.2f;
    case FestivalAct::Dawn: return 0.8f * (1 - moment.Share());
    case FestivalAct::Credits: break;
    }
    // Before the fall 0.25 is enough for the musicians, who play above 0.1, but not for cheering,
    // which needs more than 0.35. The 0 afterwards stills both.
    return moment.HasFallen() ? 0 : 0.25f;
}

}

Audience::Audience(StageProps props, const FestivalArt& art, StageFrame frame)
    : _props(props), _art(art), _frame(frame) {
    // Seat takes a remainder by the number of spectator pictures, which must not be zero.
    if (!art.Spectators.empty())
        SeatSpectators();

    Hire(0, {-3.35f, frame.Band()}, 0.5f);
    Hire(2, {-1.75f, frame.Band() - 0.45f}, 1);
    Hire(1, {3.35f, frame.Band()}, 0.5f);
    Hire(0, {1.75f, frame.Band() - 0.45f}, 0.5f);

    for (int row = 0; const Sprite* sprite : art.Crowd) {
        // No place is given here because TickCrowd sets it on every tick.
        _crowd.push_back(&props.Add("Foule", sprite, {}, row == 0 ? 1.06f : 1.2f, DepthSort::Effects + row));
        ++row;
    }
}

void Audience::Tick(const FestivalMoment& moment) {
    const float spirit = SpiritOf(moment);
    TickSpectators(moment, spirit);
    TickMusicians(moment, spirit);
    TickCrowd(moment, spirit);
}

void Audience::SeatSpectators() {
    const auto seatRow = [this](Vec2 first, float scale) {
        constexpr float RowLength = 9.2f;
        for (int i = 0; i < BackRowCount; ++i)
            Seat(first + Vec2(RowLength * static_cast<float>(i) / (BackRowCount - 1), 0), scale);
    };
    // Thirteen seats over 9.2 stand 0.77 apart. The second row starts 0.35 further right, nearly
    // half a gap, so its heads fall between those of the first.
    seatRow({-4.6f, 1.25f}, 0.72f);
    seatRow({-4.25f, 0.9f}, 0.8f);

    for (int i = 0; i < SideCount; ++i) {
        // Alternate seats step outwards, and the right side stands 0.2 lower than the left, so the
        // two sides are neither straight lines nor mirror images.
        const float x = i % 2 == 0 ? 4.35f : 4.5f;
        const float y = Lerp(0.3f, 0.95f * _frame.Front(), static_cast<float>(i) / (SideCount - 1));
        const float scale = 0.8f * _frame.ScaleAt(y);
        Seat({-x, y}, scale);
        Seat({x, y - 0.2f}, scale);
    }
}

void Audience::Seat(Vec2 place, float scale) {
    const std::size_t index = _spectators.size();
    // With 7 pictures, for example, seats 0 to 6 get 0, 5, 3, 1, 6, 4, 3. The spectator keeps a
    // pointer into these lists, so they must not be changed after seating.
    const Frames& poses = _art.Spectators[(5 * index + index / 6) % _art.Spectators.size()]; // hides the repetition
    _spectators.push_back(
        {&_props.Add("Spectateur", FrameAt(poses, 0), place, scale, DepthSort::Order(place.y)), &poses, place});
}

// A kind without pictures is left out and its place stays empty. For the others, beatsPerStroke is
// how long a pose is held: 0.5 changes it twice a beat.
void Audience::Hire(std::size_t kind, Vec2 place, float beatsPerStroke) {
    if (kind >= _art.Musicians.size() || _art.Musicians[kind].empty())
        return;
    const Frames& poses = _art.Musicians[kind];
    SpriteRenderer& musician = _props.Add("Musicien", poses.front(), place, 1.3f, DepthSort::Order(place.y));
    musician.SetFlipX(place.x > 0); // they all face the middle
    _props.Add("Ombre", _art.Shadow, place + Vec2(0, 0.04f), 1.1f, DepthSort::Order(place.y, -2));
    _musicians.push_back({&musician, &poses, beatsPerStroke});
}

void Audience::TickSpectators(const FestivalMoment& moment, float spirit) {
    const Color tone = Lerp(Dim, Color::White(), moment.Dawn());
    for (int i = 0; const Spectator& spectator : _spectators) {
        // Each hops a little after its neighbour, so that the beat runs along the rows.
        const float hop = std::abs(std::sin(Pi * (0.13f * static_cast<float>(i) + moment.Phase)));
        // Neighbours are two steps apart in a cycle of four beats. At a spirit of 1 the values 0
        // and 1 pass, so each spectator cheers for two beats while its neighbours rest; at 1.2 the
        // value 2 passes as well, which makes three beats in four. Without the first test, the
        // value 0 would let some cheer at the faintest spirit.
        const bool cheers = spirit > 0.35f && 2 * spirit > static_cast<float>((2 * i + moment.Beat) % 4);
        spectator.Renderer->Object().SetLocalPosition(spectator.Place + Vec2(0, 0.13f * spirit * hop));
        spectator.Renderer->SetSprite(FrameAt(*spectator.Poses, cheers ? 1 : 0));
        spectator.Renderer->SetColor(tone);
        ++i;
    }
}

void Audience::TickMusicians(const FestivalMoment& moment, float spirit) {
    constexpr int AtRest = 1;
    const float beats = static_cast<float>(moment.Beat) + moment.Phase;
    for (const Musician& musician : _musicians) {
        // At beat 3.5 with 0.5 beats per stroke, 7 % 2 gives pose 1; half a beat later, 8 % 2
        // gives pose 0.
        const int pose = spirit > 0.1f ? FloorToInt(beats / musician.BeatsPerStroke) % 2 : AtRest;
        musician.Renderer->SetSprite(FrameAt(*musician.Poses, pose));
    }
}

void Audience::TickCrowd(const FestivalMoment& moment, float spirit) {
    // The crowd goes home during the credits.
    const float sink = moment.Act() == FestivalAct::Credits ? 3.4f * FestivalMoment::Ease(moment.Local / 4) : 0;
    // The first row is up while the others are down, since they use opposite halves of the hop.
    // The sway follows the stage's time instead of the drum, so it does not need a beat. Each
    // position is worked out afresh from its base, so nothing drifts.
    for (std::size_t row = 0; row < _crowd.size(); ++row) {
        const Vec2 place = row == 0 ? Vec2(-0.1f, 0.25f) : Vec2(0.25f, -0.75f);
        const float hop = row == 0 ? moment.Hop() : 1 - moment.Hop();
        const float sway = 0.06f * std::sin(2 * static_cast<float>(row) + 0.7f * _props.Now());
        _crowd[row]->Object().SetLocalPosition(place + Vec2(sway, _frame.Bottom() + 0.16f * spirit * hop - sink));
    }
}

}
