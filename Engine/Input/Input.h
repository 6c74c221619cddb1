#pragma once

#include "Engine/Base/Maths.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class Key { Back, Backspace, Delete, Left, Right, Home, End, Enter, Paste };

/// What the player does in one frame.
struct InputState {
    Vec2 Pointer; ///< Screen pixels from the bottom-left corner.
    bool IsPressed = false;
    bool WentDown = false;
    bool WentUp = false;
    float Wheel = 0;       ///< Notches; positive away from the user.
    std::vector<Key> Keys; ///< Those that went down, in order.
    std::string Typed;

    bool HasKey(Key key) const { return std::find(Keys.begin(), Keys.end(), key) != Keys.end(); }
};

/// Turns events that come at any time into one state per frame. The finger goes down or up at most once in a frame,
/// and later changes wait their turn, so a click shorter than a frame is not lost.
class InputQueue {
public:
    void MovePointer(Vec2 position) { _pointer = position; }
    void Press(Vec2 position) { ChangeFinger(position, true); }
    void Release(Vec2 position) { ChangeFinger(position, false); }
    void Release() { Release(_pointer); }
    void Scroll(float notches) { _wheel += notches; }
    void PressKey(Key key) { _keys.push_back(key); }
    void Type(std::string_view text) { _typed += text; }

    void BeginFrame();
    const InputState& State() const { return _state; }

private:
    void ChangeFinger(Vec2 position, bool pressed);

    InputState _state;
    std::vector<Vec2> _changes; // where the finger went down or up, in turn
    std::vector<Key> _keys;
    std::string _typed;
    Vec2 _pointer;
    float _wheel = 0;
    bool _pressed = false;
};

}
