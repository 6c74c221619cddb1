/*
 * Shows the practice round to the player: a card with the lesson or the praise, a row of marks, a
 * charge band and a hand that mimes the gesture. Tick reads the stage afresh and updates all of
 * these, while the stage and drum events merely store a praise, a deadline or a beat for a later
 * Tick to use. Show resets that stored state and starts the beat count, and Hide stops the count,
 * so Show belongs before the ticks of a round.
 */
#include "Scripts/UI/RoundCoach.h"

#include "Engine/Graphics/Camera.h"
#include "Engine/UI/Panel.h"
#include "Scripts/Core/DrumConductor.h"
#include "Scripts/Core/ProceduralSprites.h"
#include "Scripts/Core/TouchIntent.h"
#include "Scripts/Guardian/GuardianController.h"
#include "Scripts/Run/NightDirector.h"
#include "Scripts/Run/Training/FirstRoundStage.h"
#include "Scripts/UI/CoachPanel.h"
#include "Scripts/UI/FingerHint.h"
#include "Scripts/UI/ProgressBand.h"
#include "Scripts/UI/ShortText.h"

#include <array>

namespace Kovalune::UI {

using namespace UiKit;
using Engine::InverseLerp;
using Engine::Vec2;
using Run::Training::RoundGesture;
using Run::Training::RoundStep;

namespace {

constexpr float HesitationSeconds = 1.2f;
constexpr float MissSeconds = 2.2f;
constexpr float DragSeconds = 1.9f;
constexpr float CircleSeconds = 0.9f;
constexpr float CircleRadius = 190;
constexpr float FlickLength = 280;

struct Lesson {
    std::string_view Title, Text, Praise;
};

/// In the order of `RoundStep`.
constexpr std::array Lessons{
    Lesson{"Glisse ton doigt", "Le Kovalune te suit. Mène-le dans le cercle de lumière.", "Il te suit"},
    Lesson{"Une lampe vacille", "Passe tout près pour la rallumer.", "La lampe est sauvée"},
    Lesson{"Un azé approche", "Cours le toucher avant qu'il n'atteigne une lampe.", "L'azé s'est dissipé"},
    Lesson{"Le tour parfait", "Un coup sec, et lève le doigt quand le cercle blanc touche la paille.",
           "Le tambour t'a entendu"},
    Lesson{"La transe", "Fais de grands cercles rapides, sans lever le doigt.", "Plus aucun azé ne te résiste"},
};
// Done comes right after the last taught step, so its value is the number of lessons. A step added
// without its lesson stops the build here, but two lessons in the wrong order would not.
static_assert(Lessons.size() == static_cast<std::size_t>(RoundStep::Done));

// Done has no lesson: its index is one past the end, and std::array::at throws for it.
const Lesson& LessonOf(RoundStep step) {
    return Lessons.at(static_cast<std::size_t>(step));
}

}

// Members are built in the order the header declares them, so _panel exists by the time _charge is
// put in its body. The stage comes in non-const for the subscriptions below and is then kept as
// const. All three arguments are held by reference and must outlive the coach.
RoundCoach::RoundCoach(Run::Training::FirstRoundStage& stage, const Run::NightDirector& director,
                       const Engine::Camera& camera)
    : View(Layer("Première ronde")), _stage(stage), _director(director), _camera(camera),
      _finger(Root().Add<FingerHint>(director.Time())), _panel(Root().Add<CoachPanel>()),
      _charge(_panel.Body().Add<ProgressBand>(22.0f).MarginTop(16)) {
    Root().Displayed(false);
    BuildFooter();
    // The praise is a view of a string literal in Lessons, so it stays valid however long it is
    // kept.
    stage.OnStepCompleted.Subscribe(*this, [this](RoundStep step) { _praise = LessonOf(step).Praise; });
    stage.OnSpinMissed.Subscribe(*this, [this] { _missUntil = Now() + MissSeconds; });
}

void RoundCoach::BuildFooter() {
    Element& footer = _panel.Body().Add(Row()).AlignItems(Align::Center).MarginTop(18);
    while (_marks.size() < Lessons.size())
        _marks.push_back(&footer.Add(Picture(Core::ProceduralSprites::Cowrie(), 32, 42)).MarginRight(14));
    footer.Add(Grow());
    footer.Add(Small("Passer", Raising(OnSkip)));
}

void RoundCoach::Show() {
    _praise = {};
    _missUntil = 0;
    // Counts as a touch, so that the hand holds back for HesitationSeconds after the card appears.
    _lastTouch = Now();
    _beat = 0;
    // Off first, so that showing it again still counts each beat once.
    _director.Drum().OnBeat.Unsubscribe(*this);
    _director.Drum().OnBeat.Subscribe(*this, &RoundCoach::CountBeat);
    Root().Displayed(true);
}

void RoundCoach::Hide() {
    _director.Drum().OnBeat.Unsubscribe(*this);
    _panel.Dismiss();
    _finger.Hide();
    Root().Displayed(false);
}

void RoundCoach::Tick() {
    if (!_stage.IsRunning())
        return;
    // A held finger renews this at each tick. It comes before UpdateFinger, so the hand goes away
    // in the very tick that sees the press.
    if (_director.Touch().IsPressed())
        _lastTouch = Now();
    UpdatePanel();
    UpdateFinger();
}

void RoundCoach::CountBeat(int beat) {
    _beat = beat;
}

void RoundCoach::UpdatePanel() {
    const RoundStep step = _stage.Round().Step();
    // Marks of the steps already passed are lit: at step index 2, marks 0 and 1 are full and the
    // others faint. At Done all are full.
    for (std::size_t i = 0; i < _marks.size(); ++i)
        _marks[i]->Opacity(i < static_cast<std::size_t>(step) ? 1 : 0.25f);

    const bool isCharging = _stage.IsWaiting() && step == RoundStep::Trance;
    _charge.Displayed(isCharging).SetValue(isCharging ? _stage.TranceCharge() : 0);

    // Between lessons the card shows the praise last stored, or the introduction if no step has
    // been completed since Show.
    if (_stage.IsWaiting())
        SayLesson(step);
    else if (_praise.empty())
        _panel.Say("La première ronde", "Cinq gestes, et tu sauras veiller.");
    else
        _panel.Say(_praise, step == RoundStep::Done ? "La nuit n'a plus de secret pour toi." : "C'est bien.",
                   Palette::Trance);
}

void RoundCoach::SayLesson(RoundStep step) {
    const Run::Training::FirstRound& round = _stage.Round();
    const std::string_view title = LessonOf(step).Title;
    // Counts the try at hand, not those done: with a goal of 3 and one success it reads "2 sur 3".
    // The ShortText is a temporary whose characters last only until Say returns.
    if (round.Goal() > 1)
        _panel.Say(ShortText("{}, {} sur {}", title, round.Successes() + 1, round.Goal()), TextFor(step));
    else
        _panel.Say(title, TextFor(step));
}

// The order of the tests is their priority: a recent miss hides the other texts for MissSeconds,
// but only on the spin step.
std::string_view RoundCoach::TextFor(RoundStep step) const {
    if (step == RoundStep::PerfectSpin && Now() < _missUntil)
        return "Presque. Écoute le tambour : lève le doigt sur le coup.";
    if (_stage.IsTranceFromSpin())
        return "Ton tour parfait l'a déjà réveillée. Lève le doigt et laisse-la retomber.";
    return LessonOf(step).Text;
}

void RoundCoach::UpdateFinger() {
    // Negative until the player has hesitated long enough, then the age of the mime: last touched
    // at 10 and now at 11.7, it is 0.5. The drag and the circle thus start from their beginning.
    const float seconds = Now() - _lastTouch - HesitationSeconds;
    const Vec2 from = ToPanel(_director.Guardian().Position());
    switch (_stage.IsWaiting() && seconds >= 0 ? _stage.Gesture() : RoundGesture::None) {
    case RoundGesture::None: _finger.Hide(); break;
    case RoundGesture::Drag:
        // Without a target the hand mimes on the spot. At 2.375 seconds the cycle is 1.25, which
        // wraps to 0.25.
        ShowDrag(from, _stage.Target() ? ToPanel(*_stage.Target()) : from, Engine::Repeat(seconds / DragSeconds, 1));
        break;
    // Timed by the drum instead of by seconds, since the lift has to fall on the beat.
    case RoundGesture::Flick: ShowFlick(from, _director.Drum().Phase()); break;
    case RoundGesture::Circle: ShowCircle(from, seconds); break;
    }
}

/// As `cycle` runs from 0 to 1 the finger appears, presses, slides, lifts and fades.
void RoundCoach::ShowDrag(Vec2 from, Vec2 to, float cycle) {
    constexpr float Fade = 0.12f;
    const float travel = Engine::SmoothStep(InverseLerp(0.2f, 0.75f, cycle));
    const float opacity = Engine::Clamp01(std::min(cycle, 1 - cycle) / Fade);
    // The press, from 0.12 to 0.85, outlasts the slide, from 0.2 to 0.75, so the finger is down
    // for the whole way.
    _finger.Point(Engine::Lerp(from, to, travel), cycle > Fade && cycle < 0.85f, opacity);
}

/// Over two beats: the finger lands, waits, whips toward the roomier half of the screen and lifts as the beat falls,
/// then fades where it is.
void RoundCoach::ShowFlick(Vec2 from, float phase) {
    const float side = from.x > Root().Bounds().Width / 2 ? -1 : 1;
    const Vec2 tip = from + Engine::Normalized({side, -0.3f}) * FlickLength;
    if (_beat % 2 != 0) {
        _finger.Point(tip, false, InverseLerp(0.6f, 0, phase));
        return;
    }
    // Squared so that the finger gathers speed: at phase 0.89 half the time is gone but only a
    // quarter of the way.
    const float whip = InverseLerp(0.78f, 1, phase);
    _finger.Point(Engine::Lerp(from, tip, whip * whip), true, InverseLerp(0, 0.15f, phase));
}

/// The finger circles `center` clockwise, once every `CircleSeconds`, and fades in.
void RoundCoach::ShowCircle(Vec2 center, float seconds) {
    const Vec2 radial = Engine::Direction(seconds / CircleSeconds * Engine::TwoPi);
    _finger.Point(center + radial * CircleRadius, true, InverseLerp(0, 0.2f, seconds));
}

// FlickLength and CircleRadius are added after this conversion, so they are panel units and do not
// change with the camera's zoom.
Vec2 RoundCoach::ToPanel(Vec2 world) const {
    return Root().GetPanel()->FromScreen(_camera.WorldToScreen(world));
}

float RoundCoach::Now() const {
    return _director.Time().Now();
}

}
