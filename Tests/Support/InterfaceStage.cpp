/*
 * Plays a single finger on the interface, with frames after each press, step and release so that
 * they are not merged into one. The finger's place is kept in panel coordinates and turned into
 * screen coordinates for the controls. Tapping an element or a button asks Inspect for a point
 * that can be reached, and converts it the other way.
 */
#include "Tests/Support/InterfaceStage.h"

#include <fmt/ranges.h>

namespace Tests {

using Engine::Vec2;

void InterfaceStage::Press(Vec2 point) {
    _finger = point;
    Host().Controls().Press(Panel().ToScreen(point));
    Frames();
}

void InterfaceStage::MoveTo(Vec2 point, int frames) {
    for (; frames > 0; --frames) {
        // Covers an equal share of what is left: from 0 to 30 in 3 frames, the steps are 30/3,
        // 20/2 and 10/1. The last division by 1 brings the finger to the point. With 0 frames
        // nothing moves.
        _finger += (point - _finger) / static_cast<float>(frames);
        Host().Controls().MovePointer(Panel().ToScreen(_finger));
        Frames();
    }
}

void InterfaceStage::Release() {
    Host().Controls().Release();
    Frames();
}

void InterfaceStage::Tap(Vec2 point) {
    Press(point);
    Release();
}

void InterfaceStage::Tap(Engine::UI::Element& element) {
    const std::optional<Vec2> point = Inspect().Reach(element);
    // Throwing keeps a test from touching what a player could not.
    if (!point)
        throw std::runtime_error("The element is hidden, covered or off the screen");
    Tap(Panel().FromScreen(*point));
}

void InterfaceStage::Tap(std::string_view buttonText, int skip) {
    const std::optional<Vec2> point = Inspect().ReachButton(buttonText, skip);
    if (!point)
        throw std::runtime_error(
            fmt::format("No button \"{}\" to touch among {}", buttonText, Inspect().ButtonTexts()));
    Tap(Panel().FromScreen(*point));
}

}
