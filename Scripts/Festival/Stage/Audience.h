#pragma once

#include "Scripts/Festival/FestivalMoment.h"
#include "Scripts/Festival/Stage/FestivalArt.h"
#include "Scripts/Festival/Stage/StageFrame.h"
#include "Scripts/Festival/Stage/StageProps.h"

namespace Kovalune::Festival {

/// Those who do not dance: the spectators round the square, the band, and the crowd that the player stands in.
class Audience {
public:
    /// The art must outlive the audience.
    Audience(StageProps props, const FestivalArt& art, StageFrame frame);

    void Tick(const FestivalMoment& moment);

private:
    struct Spectator {
        Engine::SpriteRenderer* Renderer;
        const Frames* Poses;
        Engine::Vec2 Place;
    };

    struct Musician {
        Engine::SpriteRenderer* Renderer;
        const Frames* Poses;
        float BeatsPerStroke;
    };

    void SeatSpectators();
    void Seat(Engine::Vec2 place, float scale);
    void Hire(std::size_t kind, Engine::Vec2 place, float beatsPerStroke);

    void TickSpectators(const FestivalMoment& moment, float spirit);
    void TickMusicians(const FestivalMoment& moment, float spirit);
    void TickCrowd(const FestivalMoment& moment, float spirit);

    StageProps _props;
    const FestivalArt& _art;
    StageFrame _frame;
    std::vector<Spectator> _spectators;
    std::vector<Musician> _musicians;
    std::vector<Engine::SpriteRenderer*> _crowd;
};

}
