/*
 * Turns a player's actions into pointer and key input on the headless host, and plays the frames
 * that each one takes. The simple gestures press, move and lift, or look up a button or text field
 * on the current screen. The lesson follower builds on them: every turn of its loop reads the
 * gesture that the stage asks for, and steers by the guardian's position, the drum or the clock
 * until the step changes. The waits throw when their time runs out, so a stuck game ends the run
 * instead of hanging it.
 */
#include "Tools/Lab/Gestures.h"

#include "Engine/Graphics/Camera.h"
#include "Engine/UI/TextField.h"
#include "Scripts/Core/DrumConductor.h"
#include "Scripts/Guardian/GuardianController.h"
#include "Scripts/Run/Training/FirstRoundStage.h"
#include "Scripts/Village/VillageRuntime.h"
#include "Tools/Lab/HeadlessGame.h"
#include "Tools/Lab/Pilots/Wayfinder.h"

namespace Kovalune::Lab {

using Engine::Vec2;
using Run::Training::RoundGesture;

namespace {

constexpr double LessonSeconds = 60;
constexpr double LongestNightSeconds = 600;

// The pupil's hand, in world units and seconds.
constexpr float Lead = 1.5f;
constexpr float FlickLength = 2;
constexpr double FlickSeconds = 0.1;
constexpr float CircleRadius = 2;
constexpr double CirclesPerSecond = 1.2;

// Presses if the finger is up and slides if it is down, so successive calls make one unbroken
// touch. The caller must Lift in the end.
void TouchWorld(HeadlessGame& game, Vec2 world) {
    const Vec2 point = game.Camera().WorldToScreen(world);
    if (game.Host().Input().IsPressed)
        game.Host().Controls().MovePointer(point);
    else
        game.Host().Controls().Press(point);
    game.Frames();
}

void Lift(HeadlessGame& game) {
    game.Host().Controls().Release();
    game.Frames();
}

void FlickOnTheBeat(HeadlessGame& game) {
    const Core::DrumConductor& drum = game.Rig().Drum;
    Lift(game);
    // Aims the end of the stroke at phase 3 of the drum. The two frames taken off are those that
    // Drag plays for the press and for the lift. At phase 1 with half a second per beat and 60
    // frames a second, the wait is 1 - 0.1 - 0.033, about 0.87 seconds. Past that point the wait
    // is negative and plays no frame.
    game.Seconds((3 - drum.Phase()) * drum.SecondsPerBeat() - FlickSeconds - 2 * game.Host().FrameSeconds());
    const Vec2 plaza = game.Rig().Village.Layout().Plaza();
    // Strokes away from the guardian's side of the plaza: leftwards when it stands to the right.
    const Vec2 stroke(game.Rig().Guardian.Position().x > plaza.x ? -FlickLength : FlickLength, 0);
    Drag(game, game.Camera().WorldToScreen(plaza), game.Camera().WorldToScreen(plaza + stroke), FlickSeconds);
}

}

void Drag(HeadlessGame& game, Vec2 from, Vec2 to, double seconds) {
    Engine::InputQueue& finger = game.Host().Controls();
    finger.Press(from);
    game.Frames();
    // At an even speed in time, whatever the frame rate: each frame sees the finger where it is when that frame comes.
    constexpr double Arrived = 1 - 1e-6; // of the way, so that a clock's rounding costs no frame
    const double start = game.Host().Seconds();
    for (double along = 0; along < Arrived;) {
        const double frame = game.Host().FrameSeconds();
        // The time at which the coming frame will happen, not the present one. A drag of 0.1
        // seconds at 0.04 per frame puts the finger at 0.4, 0.8 and then 1 of the way.
        const double next = game.Host().Seconds() + frame - start;
        along = frame > 0 && next < seconds ? next / seconds : 1; // a clock that stands still gets there at once
        finger.MovePointer(Engine::Lerp(from, to, static_cast<float>(along)));
        game.Frames();
    }
    Lift(game);
}

bool TryTap(HeadlessGame& game, std::string_view start) {
    const Engine::UI::Inspector screen = game.Inspect();
    for (Engine::UI::Button* button : screen.All<Engine::UI::Button>()) {
        // A button that matches but is disabled or out of reach does not end the search, as a
        // later one may do.
        if (!button->IsEnabled() || !button->Text().starts_with(start))
            continue;
        if (const std::optional<Vec2> point = screen.Reach(*button)) {
            // Returns straight after the tap, because its frames may change the screen that this
            // list of buttons came from.
            game.Tap(*point);
            return true;
        }
    }
    return false;
}

void Await(HeadlessGame& game, std::string_view fragment, double seconds) {
    if (!game.Until([&] { return game.Inspect().Shows(fragment); }, seconds))
        throw std::runtime_error(
            fmt::format("\"{}\" never came; the screen shows: {}", fragment, fmt::join(game.Inspect().Texts(), " | ")));
}

void Fill(HeadlessGame& game, std::string_view text) {
    // Takes the first field on the screen, and throws when there is none.
    Engine::UI::TextField& field = *game.Inspect().All<Engine::UI::TextField>().at(0);
    // A size in bytes, so never less than the number of characters: a UTF-8 "é" counts for two.
    // The presses below are therefore enough to empty the field.
    const std::size_t held = field.Text().size();
    game.Tap(field);
    // The tap may leave the cursor anywhere in the text, and Backspace only removes what stands
    // before it.
    game.Press(Engine::Key::End);
    for (std::size_t i = 0; i < held; ++i)
        game.Press(Engine::Key::Backspace);
    game.Host().Controls().Type(text);
    game.Frames();
}

void FollowLesson(HeadlessGame& game) {
    // The practice night must be in the scene, since the result of Find is used unchecked.
    const auto& stage = *game.Scene().Find<Run::Training::FirstRoundStage>();
    const Village::VillageLayout& layout = game.Rig().Village.Layout();
    Wayfinder ways;
    ways.Survey(layout);

    const Run::Training::RoundStep lesson = stage.Round().Step();
    // Ends when the step differs from the one found on entry, so each call sees one lesson
    // through.
    for (const double start = game.Host().Seconds(); stage.Round().Step() == lesson;) {
        const double seconds = game.Host().Seconds() - start;
        if (seconds > LessonSeconds)
            throw std::runtime_error(fmt::format("lesson {} cannot be learnt", static_cast<int>(lesson) + 1));

        const Vec2 guardian = game.Rig().Guardian.Position();
        // At 1.2 circles per second, half a second makes 0.6 of a turn, about 3.77 radians.
        const auto angle = static_cast<float>(seconds * CirclesPerSecond) * Engine::TwoPi;
        switch (stage.Gesture()) {
        case RoundGesture::None: Lift(game); break;
        case RoundGesture::Drag:
            // The finger is held 1.5 units ahead of the guardian, on the way to the target, and
            // moves on with it each frame. With no target, the way leads to the plaza.
            TouchWorld(game, guardian + ways.Heading(guardian, stage.Target().value_or(layout.Plaza())) * Lead);
            break;
        case RoundGesture::Flick: FlickOnTheBeat(game); break;
        case RoundGesture::Circle: TouchWorld(game, layout.Plaza() + Engine::Direction(angle) * CircleRadius); break;
        }
    }
    // A drag or circle may still be holding the finger down when the lesson ends.
    Lift(game);
}

void AwaitMorning(HeadlessGame& game) {
    // Any state but Night will do, so this returns at once when no night is being played.
    if (!game.Until([&] { return game.Flow().State() != App::GameState::Night; }, LongestNightSeconds))
        throw std::runtime_error("the night never ends");
}

}
