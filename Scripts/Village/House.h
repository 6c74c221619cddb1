#pragma once

#include "Engine/Base/Color.h"
#include "Engine/Scene/Object.h"
#include "Scripts/Village/Lamp.h"

namespace Kovalune::Village {

/// What the guardian protects. Once its lamp is out a house stands open, and a thief or an owl can take it.
class House final : public Engine::Component {
public:
    Engine::Event<House&> OnTaken;

    /// The lamp and the walls are on children of the house's object.
    House(Village::Lamp& lamp, Engine::SpriteRenderer& walls, Engine::Color wallColor)
        : _lamp(lamp), _walls(walls), _wallColor(wallColor) {}

    /// Puts the lamp out and darkens the walls. Does nothing to a house already taken.
    void Take();

    /// Gives the house back, its lamp lit.
    void Restore();

    Village::Lamp& Lamp() const { return _lamp; }
    Engine::SpriteRenderer& Walls() const { return _walls; }
    Engine::Vec2 Position() const { return Object().Position(); }

    /// How near to its position an enemy must come to enter.
    float EntryRadius() const { return _entryRadius; }

    bool IsTaken() const { return _taken; }
    bool IsOpen() const { return !_taken && !_lamp.IsLit(); }

    void OnCreate() override;

private:
    Village::Lamp& _lamp;
    Engine::SpriteRenderer& _walls;
    float _entryRadius = 0.5f;
    Engine::Color _wallColor;
    bool _taken = false;
};

}
