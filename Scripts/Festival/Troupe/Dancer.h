#pragma once

#include "Scripts/Festival/FestivalMoment.h"
#include "Scripts/Festival/Stage/StageFrame.h"
#include "Scripts/Festival/Stage/StageProps.h"

namespace Kovalune::Festival {

/// What a dancer is told to do.
struct Direction {
    Engine::Vec2 Target{};
    float Ardour = 0;    ///< From 0, calm, to 1, wild.
    float Haste = 0.35f; ///< About the seconds that it takes to get there.
};

/// A mask on the square. It glides to where it is sent, in perspective; each kind has its own dance.
class Dancer {
public:
    /// What every dancer is given for its entrance.
    struct Entrance {
        StageProps Props;
        StageFrame Frame;
        const Engine::Sprite* Shadow;
        Engine::Vec2 From;
    };

    virtual ~Dancer() = default;

    Engine::Vec2 Position() const { return _position; }

    void Tick(const FestivalMoment& moment, const Direction& direction);

protected:
    /// `width` is that of its shadow, before `size` scales both.
    Dancer(const Entrance& entrance, std::string name, float size, float width);

    /// Only called while the dancer is on stage.
    virtual void Dance(const FestivalMoment& moment) = 0;

    Engine::SpriteRenderer& Body() const { return *_body; }
    const StageProps& Props() const { return _props; }

    /// How hard it is dancing, from 0 to 1: its ardour, with a lag.
    float Energy() const { return _energy; }

    /// Turns on by that many frames, and shows the one it comes to.
    void Spin(std::span<const Engine::Sprite* const> frames, float advance);

private:
    void Glide(const Direction& direction, float delta);

    StageProps _props;
    StageFrame _frame;
    Engine::SpriteRenderer* _body;
    Engine::SpriteRenderer* _shadow;
    float _size;
    Engine::Vec2 _position;
    Engine::Vec2 _velocity{};
    float _energy = 0;
    float _spin = 0; // frames
};

}
