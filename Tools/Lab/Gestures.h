#pragma once

#include "Engine/Base/Maths.h"

#include <string_view>

/// What a player does with a `HeadlessGame`, beyond a plain tap. Each plays the frames that it takes.
namespace Kovalune::Lab {

class HeadlessGame;

/// Presses, slides at an even speed for that long, and lifts. Screen points.
void Drag(HeadlessGame& game, Engine::Vec2 from, Engine::Vec2 to, double seconds);

/// Taps the first button whose text starts so, among those that are enabled and within reach.
bool TryTap(HeadlessGame& game, std::string_view start);

/// Waits until some text contains `fragment`, and throws, saying what the screen shows, when none does in time.
void Await(HeadlessGame& game, std::string_view fragment, double seconds = 30);

/// Replaces what the screen's text field holds.
void Fill(HeadlessGame& game, std::string_view text);

/// Waits for the practice night's next lesson, and does as the coach says until it is learnt.
void FollowLesson(HeadlessGame& game);

/// Waits for the end of the night in play, whoever plays it.
void AwaitMorning(HeadlessGame& game);

}
