#pragma once

#include "Engine/Base/Maths.h"

namespace Kovalune::Village {

/// An enemy, as the village's modules and the talismans see it.
class INightActor {
public:
    virtual Engine::Vec2 Position() const = 0;

    /// Drives the actor off: it leaves the village's list, and counts as dispelled.
    virtual void Dispel() = 0;

    /// Slows the actor to `factor` of its speed for a while.
    virtual void Slow(float factor, float seconds) = 0;

protected:
    ~INightActor() = default;
};

}
