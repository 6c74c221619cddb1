#pragma once

#include "Engine/Base/Maths.h"

namespace Kovalune::Village {

/// An enemy, as the village's modules and the talismans see it.
class INightActor {
public:
    virtual Engine::Vec2 Position() const = 0;

    /// Drives the actor off: it leaves the village's list, and counts as dispelled.
    virtual void Dispel() = 0;

    /// False for an actor that only the guardian's own deeds drive off: the talismans, the modules and the village
    /// pass over it, and leave it whole.
    virtual bool CanBeDispelled() const { return true; }

    /// Slows the actor to `factor` of its speed for a while.
    virtual void Slow(float factor, float seconds) = 0;

protected:
    ~INightActor() = default;
};

}
