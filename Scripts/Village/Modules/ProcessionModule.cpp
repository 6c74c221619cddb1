/*
 * Sends a row of figures across the village from one side to the other, then waits for a random
 * time before the next crossing. The figures are created once and only shown or hidden. During a
 * crossing, Update advances the leader's progress from 0 to 1, places the whole row from it, and
 * then tests for contact with the guardian. The end of a crossing uses the touched flag to decide
 * on a blessing and reports it to listeners.
 */
#include "Scripts/Village/Modules/ProcessionModule.h"

#include "Engine/Base/Json.h"
#include "Scripts/Core/MaterialLibrary.h"
#include "Scripts/Core/Palette.h"
#include "Scripts/Core/ProceduralSprites.h"
#include "Scripts/Guardian/GuardianController.h"
#include "Scripts/Village/VillageRuntime.h"

namespace Kovalune::Village {

using namespace Engine;
using namespace Core;

namespace {

/// A crossing starts and ends this far outside the bounds, and keeps this far inside the edges it runs along.
constexpr float EdgeDistance = 2;

constexpr float FigureSpacing = 1.1f;
constexpr float FigureRadius = 0.45f;
constexpr float SwayReach = 0.25f;
constexpr float SwaySpeed = 6;
constexpr float PushSpeed = 8;

constexpr float CalmFactor = 0.5f;
constexpr float CalmSeconds = 0.2f; // renewed every frame of the dance

}

void ProcessionModule::Map(JsonMapper& json) {
    json("kind", _kind);
    json("minIntervalSeconds", _minIntervalSeconds);
    json("maxIntervalSeconds", _maxIntervalSeconds);
    json("speed", _speed);
    json("stunSeconds", _stunSeconds);
    json("figures", _figures);
    _look.Map(json);
}

void ProcessionModule::OnActivated() {
    constexpr std::array Cloths{Palette::ClothRed, Palette::ClothYellow, Palette::Trance, Palette::Ivory};
    const Sprite* placeholder = ProceduralSprites::StripedDisc(Cloths, 8);
    for (int i = 0; i < _figures; ++i)
        _members.push_back(_look.Create(Object(), fmt::format("{} {}", NameOf(_kind), i + 1),
                                        {placeholder, MaterialLibrary::Unlit, 0.75f, i == 0 ? 1.1f : 0.95f}));
    // The figures stay hidden until the first crossing, whose delay ignores the interval settings.
    SetCrossing(false);
    _nextAt = Time().Now() + Chance().Range(8, 14);
}

void ProcessionModule::SetCrossing(bool crossing) {
    _crossing = crossing;
    for (const Figure& figure : _members)
        figure.Root->SetActive(crossing);
}

void ProcessionModule::Update() {
    if (!_crossing) {
        if (Time().Now() >= _nextAt)
            BeginCrossing();
        return;
    }
    // Progress is a fraction of the path, so the speed is divided by its length: 22 units at 2.2 a
    // second take 10 seconds. The minimum of 1 prevents a division by zero.
    _progress += _speed * Time().Delta() / std::max(glm::distance(_from, _to), 1.0f);
    PlaceFigures();
    ResolveGuardianContact();
    // The slowing is short and renewed each frame, so it ends by itself soon after the dance.
    if (_kind == ProcessionKind::Gelede)
        for (INightActor* actor : Village().Actors())
            actor->Slow(CalmFactor, CalmSeconds);
    if (_progress >= 1)
        EndCrossing();
}

void ProcessionModule::BeginCrossing() {
    const Rect inner = Village().Layout().Bounds().Grown(-EdgeDistance);
    const Rect outer = Village().Layout().Bounds().Grown(EdgeDistance);
    const bool horizontal = Chance().Real() < 0.5f;
    // Gives a point on the diagonal of the inner bounds, of which a crossing uses one coordinate:
    // y when it runs horizontally, x when it runs vertically.
    const Vec2 lane = Lerp(inner.Min(), inner.Max(), Chance().Real());
    _from = horizontal ? Vec2(outer.XMin(), lane.y) : Vec2(lane.x, outer.YMin());
    _to = horizontal ? Vec2(outer.XMax(), lane.y) : Vec2(lane.x, outer.YMax());
    if (Chance().Real() < 0.5f)
        std::swap(_from, _to);

    _progress = 0;
    _touched = false;
    // Placed before they are shown, so that the figures don't appear where the last crossing left
    // them.
    PlaceFigures();
    SetCrossing(true);
    Announce(_kind == ProcessionKind::Gelede ? "Les Gelede dansent : les azé s'apaisent"
                                             : "Les Egungun passent : ne les touche pas",
             false);
}

// Works from the path, the progress and the clock alone, so nothing builds up between frames. The
// rank sets a figure's distance behind the leader, 2.2 units for the third, and also shifts its
// sway and its frame so that the row doesn't move in step.
void ProcessionModule::PlaceFigures() {
    const float now = Time().Now();
    const Vec2 leader = Lerp(_from, _to, _progress);
    const Vec2 ahead = Normalized(_to - _from);
    const Vec2 left(-ahead.y, ahead.x);
    float rank = 0;
    for (const Figure& figure : _members) {
        figure.Root->SetPosition(leader - ahead * (FigureSpacing * rank) +
                                 left * (SwayReach * std::sin(SwaySpeed * now + rank)));
        if (!_look.Frames.empty()) {
            figure.Body->SetSprite(_look.FrameAt(now * _look.FrameRate + rank));
            // On a vertical path ahead.x is about zero, and the figures are not flipped.
            figure.Body->SetFlipX(ahead.x < -0.1f);
        }
        ++rank;
    }
}

void ProcessionModule::ResolveGuardianContact() {
    auto& guardian = Guardian();
    // A guardian who is already stunned is left alone, or contact would stun and push again on
    // every frame. It doesn't count as a touch either.
    if (guardian.IsStunned())
        return;
    for (const Figure& figure : _members) {
        const Vec2 away = guardian.Position() - figure.Root->Position();
        if (glm::length(away) <= guardian.BodyRadius() + FigureRadius) {
            _touched = true;
            guardian.Stun(_stunSeconds);
            guardian.Push(Normalized(away) * PushSpeed);
            return;
        }
    }
}

void ProcessionModule::EndCrossing() {
    SetCrossing(false);
    _nextAt = Time().Now() + Chance().Range(_minIntervalSeconds, _maxIntervalSeconds);
    // Bless runs only after an untouched crossing, and the announcement is made only if it found a
    // lamp to relight.
    if (!_touched && Bless())
        Announce("Les ancêtres bénissent une maison", false);
    OnCrossed.Raise(!_touched);
}

bool ProcessionModule::Bless() {
    // A lamp that is out comes before one that only flickers.
    Lamp* chosen = nullptr;
    // An open house replaces any earlier choice, so the last one in the list wins. A flickering
    // lamp is taken only while nothing is chosen, so the first one wins if no house is open.
    for (House* house : Village().Houses())
        if (house->IsOpen() || (!chosen && house->Lamp().State() == LampState::Flickering))
            chosen = &house->Lamp();
    if (chosen)
        chosen->Relight();
    return chosen != nullptr;
}

}
