#pragma once

#include "Engine/UI/Inspector.h"
#include "Tests/Support/Stage.h"

namespace Tests {

/// A stage with a finger for its interface. Points are on the panel, and every gesture plays the frames it takes.
class InterfaceStage : public Stage {
public:
    using Stage::Stage;

    Engine::UI::Panel& Panel() { return Scene().System<Engine::UI::Panel>(); }
    Engine::UI::Element& Root() { return Panel().Root(); }
    Engine::UI::Inspector Inspect() { return Engine::UI::Inspector(Panel()); }

    void Press(Engine::Vec2 point);
    /// Moves the finger there at an even pace.
    void MoveTo(Engine::Vec2 point, int frames = 1);
    void Release();

    void Tap(Engine::Vec2 point);
    /// Scrolls to it and touches it. Throws when a finger cannot get at it.
    void Tap(Engine::UI::Element& element);
    void Tap(std::string_view buttonText, int skip = 0);

private:
    Engine::Vec2 _finger;
};

}
