/*
 * Runs the practice night as a cycle: a pause, a lesson set up, the lesson watched, then the next
 * pause. Update waits for _actsAt, calls PrepareStep once, then FollowStep on each frame, while
 * dashes and dispelled enemies arrive as events. Successes go to _round, whose completion event
 * comes back to HandleStepCompleted inside the same call to Succeed. So _prepared, _target and the
 * lesson's handles may have changed when Succeed returns.
 */
#include "Scripts/Run/Training/FirstRoundStage.h"

#include "Scripts/Enemies/EnemyBase.h"
#include "Scripts/Enemies/WaveDirector.h"
#include "Scripts/Guardian/GuardianController.h"
#include "Scripts/Guardian/GuardianCords.h"
#include "Scripts/Run/NightDirector.h"
#include "Scripts/Run/Training/TargetMarker.h"
#include "Scripts/Village/House.h"
#include "Scripts/Village/Lamp.h"
#include "Scripts/Village/VillageDefinition.h"
#include "Scripts/Village/VillageRuntime.h"

namespace Kovalune::Run::Training {

using Engine::Vec2;
using Guardian::SpinState;
using Guardian::SpinTiming;
using Village::VillageLayout;

namespace {

// Seconds before the first step, between two steps and after the last.
constexpr float Welcome = 2.6f;
constexpr float PauseBetweenSteps = 1.6f;
constexpr float EndDelay = 2.4f;

constexpr float GlideDistance = 3;
constexpr float GlideReach = 0.9f;

// Bearings in degrees: away from the plaza, then back.
constexpr float FirstGlideBearing = 35;
constexpr float SecondGlideBearing = 215;

constexpr float FarLampDistance = 3;
constexpr float LampDamage = 0.8f;
constexpr float AzeSpeedFactor = 0.4f;
constexpr float Forever = 3600;
constexpr float PerfectWindowBonus = 0.06f;

/// A glide away from `from` where the guardian can stand, as near to `bearing` as the village allows.
Vec2 FreePoint(const VillageLayout& layout, Vec2 from, float bearing) {
    constexpr float Clearance = Guardian::GuardianController::DefaultBodyRadius;
    constexpr int Bearings = 24;
    for (int i = 0; i < Bearings; ++i) {
        // Tries bearings 15 degrees apart, alternating sides and moving outward: from 35 it tests
        // 35, 20, 50, 5, 65 and so on round the full circle. The plaza is the answer when all 24
        // are outside the bounds or blocked.
        const int turns = i % 2 == 0 ? i / 2 : -(i + 1) / 2; // 0, -1, 1, -2...
        const float degrees = bearing + static_cast<float>(turns) * 360 / Bearings;
        const Vec2 point = from + GlideDistance * Engine::Direction(Engine::Radians(degrees));
        if (layout.Bounds().Grown(-Clearance).Contains(point) && !layout.IsBlocked(point, Clearance))
            return point;
    }
    return layout.Plaza();
}

/// The nearest house that is still a walk away, or else the farthest one.
Village::House& FarHouse(const Village::VillageRuntime& village, Vec2 from) {
    // Houses at 3 or more score 100 minus their distance, nearer ones just their distance. At 2, 5
    // and 8 the scores are 2, 95 and 92, so the house at 5 wins. The village must have at least
    // one house, as there is no maximum of an empty range.
    return *std::ranges::max(village.Houses(), {}, [from](const Village::House* house) {
        const float distance = glm::distance(house->Position(), from);
        return distance < FarLampDistance ? distance : 100 - distance;
    });
}

/// The point of the village's upper edge that is farthest from `from`.
Vec2 FarEntrance(const VillageLayout& layout, Vec2 from) {
    constexpr int Entrances = 16;
    Vec2 farthest = layout.EdgePoint(0);
    for (int i = 1; i < Entrances; ++i) {
        const Vec2 point = layout.EdgePoint(static_cast<float>(i) / Entrances);
        if (point.y > layout.Bounds().Center().y && glm::distance(point, from) > glm::distance(farthest, from))
            farthest = point;
    }
    return farthest;
}

}

void FirstRoundStage::OnCreate() {
    // Subscribed once, because _round lives as long as the stage; Begin and End handle the
    // director's events for each practice.
    _round.OnStepCompleted.Subscribe(*this, &FirstRoundStage::HandleStepCompleted);
}

void FirstRoundStage::Begin(NightDirector& director, const Village::VillageDefinition& village) {
    // Comes before _director is replaced, so that a practice still running unsubscribes from its
    // own director and removes its own marker.
    End();
    _director = director;
    _round.Restart();

    const Guardian::GuardianTraits forgiving{.Rhythm = PerfectWindowBonus};
    // The seed comes from the village's name, so practice in the same village starts from the same
    // seed each time.
    director.BeginNight(NightSetup(&village, 1, Engine::StableHash(village.FrenchName), {}, forgiving, true));
    director.Guardian().OnDash.Subscribe(*this, [this](Core::Flick, SpinTiming timing) { HandleDash(timing); });
    director.Waves().OnEnemyDispelled.Subscribe(*this, &FirstRoundStage::HandleDispelled);
    _marker = Object().CreateChild("Cible de la ronde").Add<TargetMarker>();

    _prepared = false;
    _tranceArmed = false;
    _running = true;
    _actsAt = Time().Now() + Welcome;
}

void FirstRoundStage::End() {
    // Makes a second call harmless, and covers a stage that has never begun and has no marker yet.
    if (!_running)
        return;
    _running = false;
    if (_director) {
        _director->Guardian().OnDash.Unsubscribe(*this);
        _director->Waves().OnEnemyDispelled.Unsubscribe(*this);
    }
    // Needs the marker, so it comes before the marker is destroyed.
    ClearStep();
    _marker->Object().Destroy();
}

float FirstRoundStage::TranceCharge() const {
    return _running ? _director->Guardian().TranceProgress() : 0;
}

void FirstRoundStage::Update() {
    if (!_running)
        return;
    KeepVillage();
    if (_prepared) {
        FollowStep();
        if (_marker) // a listener may have ended the practice
            _marker->Show(_target);
    } else if (Time().Now() >= _actsAt) {
        // Set before PrepareStep, which may complete a lesson at once when the village has no
        // houses or no enemies. HandleStepCompleted then clears the flag; setting it afterwards
        // would skip the setup of the next lesson.
        _prepared = true;
        PrepareStep();
    }
}

void FirstRoundStage::KeepVillage() {
    if (auto& cords = _director->Cords(); cords.Remaining() < cords.Max())
        cords.Reset(0);
    for (Village::House* house : _director->VillageRuntime().Houses())
        if (house->IsTaken())
            house->Restore();
}

void FirstRoundStage::PrepareStep() {
    switch (_round.Step()) {
    case RoundStep::Glide:
        _gesture = RoundGesture::Drag;
        PlaceGlideTarget();
        break;
    case RoundStep::Relight:
        _gesture = RoundGesture::Drag;
        DimLamp();
        break;
    case RoundStep::Chase:
        _gesture = RoundGesture::Drag;
        SendAze();
        break;
    case RoundStep::PerfectSpin: _gesture = RoundGesture::Flick; break;
    case RoundStep::Trance: _gesture = RoundGesture::Circle; break;
    // Reached once per practice, after the end delay: _prepared stays true from here, and
    // FollowStep does nothing for Done. The stage keeps running until End is called.
    case RoundStep::Done: OnFinished.Raise(); break;
    }
}

void FirstRoundStage::FollowStep() {
    switch (_round.Step()) {
    case RoundStep::Glide: FollowGlide(); break;
    case RoundStep::Relight:
        if (_lamp && _lamp->State() == Village::LampState::Lit)
            _round.Succeed(RoundStep::Relight);
        break;
    case RoundStep::Chase: FollowChase(); break;
    case RoundStep::Trance: FollowTrance(); break;
    case RoundStep::PerfectSpin: // counted dash by dash
    case RoundStep::Done: break;
    }
}

void FirstRoundStage::ClearStep() {
    _lamp = nullptr;
    _aze = nullptr;
    _target.reset();
    _gesture = RoundGesture::None;
    _marker->Show(std::nullopt);
}

void FirstRoundStage::PlaceGlideTarget() {
    _target = FreePoint(_director->VillageRuntime().Layout(), _director->Guardian().Position(),
                        _round.Successes() == 0 ? FirstGlideBearing : SecondGlideBearing);
}

void FirstRoundStage::FollowGlide() {
    if (!_target || glm::distance(_director->Guardian().Position(), *_target) > GlideReach)
        return;
    _round.Succeed(RoundStep::Glide);
    // Still true after the first of the two glides, so the way back is placed at once. The second
    // glide completes the lesson and clears the flag, and no target must be left showing during
    // the pause.
    if (_prepared)
        PlaceGlideTarget();
}

void FirstRoundStage::DimLamp() {
    // FarHouse cannot choose from an empty list, so a village without houses passes this lesson
    // unplayed.
    if (_director->VillageRuntime().Houses().empty()) {
        _round.Succeed(RoundStep::Relight);
        return;
    }
    _lamp = FarHouse(_director->VillageRuntime(), _director->Guardian().Position()).Lamp();
    _lamp->Flicker(LampDamage);
    _target = _lamp->Object().Position();
}

void FirstRoundStage::SendAze() {
    const auto& table = _director->Village()->SpawnTable;
    if (table.empty()) {
        _round.Succeed(RoundStep::Chase); // this village has nothing to chase
        return;
    }
    // A template that makes no spirit sets none; the chase follows and asks again next frame.
    const Vec2 entrance = FarEntrance(_director->VillageRuntime().Layout(), _director->Guardian().Position());
    _aze = _director->Waves().SpawnAt(table.front().Prefab, entrance);
    if (_aze)
        _aze->Slow(AzeSpeedFactor, Forever);
}

// The target is refreshed each frame because the spirit moves. When the right one is dispelled,
// HandleDispelled ends the lesson, so an empty handle here means that another must be sent.
void FirstRoundStage::FollowChase() {
    // One that has gone without being driven off taught nothing.
    if (!_aze)
        SendAze();
    if (_aze)
        _target = _aze->Position();
}

void FirstRoundStage::FollowTrance() {
    // The trance must begin during this lesson. If the perfect spins left the guardian in one, no
    // gesture is shown until it ends; that arms the lesson, and the next trance counts.
    // _tranceArmed is reset only by Begin, since the lesson comes once per practice.
    if (_director->Guardian().State() != SpinState::Trance) {
        _tranceArmed = true;
        _gesture = RoundGesture::Circle;
    } else if (_tranceArmed) {
        _round.Succeed(RoundStep::Trance);
    } else {
        _gesture = RoundGesture::None;
    }
}

void FirstRoundStage::HandleDash(SpinTiming timing) {
    // Dashes made during the pause before the lesson count neither as successes nor as misses.
    if (!_prepared || _round.Step() != RoundStep::PerfectSpin)
        return;
    // A miss does not reset the count: perfect, missed, perfect still completes the two that are
    // needed.
    if (timing == SpinTiming::Perfect)
        _round.Succeed(RoundStep::PerfectSpin);
    else
        OnSpinMissed.Raise();
}

void FirstRoundStage::HandleDispelled(Enemies::EnemyBase& enemy) {
    // Only the spirit sent for the lesson counts, not another enemy dispelled meanwhile.
    if (&enemy == _aze.Get())
        _round.Succeed(RoundStep::Chase);
}

void FirstRoundStage::HandleStepCompleted(RoundStep step) {
    ClearStep();
    _prepared = false;
    // _round has already moved on, so IsDone is true here just after the trance lesson: 2.4
    // seconds follow it, and 1.6 the others.
    _actsAt = Time().Now() + (_round.IsDone() ? EndDelay : PauseBetweenSteps);
    // Raised last, because a listener may call End or Begin, and the changes above would then
    // touch a destroyed marker or upset the new practice.
    OnStepCompleted.Raise(step);
}

}
