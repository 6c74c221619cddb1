/*
 * Folds pointer, wheel and key events into one state per frame, replaying queued finger changes
 * singly.
 */
#include "Engine/Input/Input.h"

#include <utility>

namespace Engine {

void InputQueue::ChangeFinger(Vec2 position, bool pressed) {
    _pointer = position;
    if (std::exchange(_pressed, pressed) != pressed)
        _changes.push_back(position);
}

void InputQueue::BeginFrame() {
    const bool changes = !_changes.empty();
    _state.WentDown = changes && !_state.IsPressed;
    _state.WentUp = changes && _state.IsPressed;
    // Queued changes alternate, so each flips the state: a press and release between two frames
    // give WentDown, then WentUp one frame later.
    _state.IsPressed ^= changes;
    _state.Pointer = changes ? _changes.front() : _pointer;
    if (changes)
        _changes.erase(_changes.begin());

    _state.Wheel = std::exchange(_wheel, 0.0f);
    _state.Keys.swap(_keys);
    _state.Typed.swap(_typed);
    _keys.clear();
    _typed.clear();
}

}
