/*
 * Draws one guardian from layered sprites, posed anew on each update from the controller's energy,
 * state and radius and from the drum's phase. `OnCreate` makes the parts that the other methods
 * rely on, so it has to run first. `Update` drives them while the guardian stands; once `_fallen`
 * is set it steps aside and the `Fall` coroutine owns the same parts, until `Restore` stops it and
 * hands them back. The beat reaches the straw through `_pulse`, which a drum event sets and
 * `Update` fades.
 */
#include "Scripts/Guardian/GuardianVisual.h"

#include "Engine/Scene/Object.h"
#include "Scripts/Core/DepthSort.h"
#include "Scripts/Core/DrumConductor.h"
#include "Scripts/Core/MaterialLibrary.h"
#include "Scripts/Core/ProceduralSprites.h"
#include "Scripts/Core/YSorted.h"
#include "Scripts/Guardian/GuardianController.h"

namespace Kovalune::Guardian {

using namespace Core;
using Engine::Clamp01;
using Engine::Color;
using Engine::Sprite;
using Engine::Vec2;

namespace {

// World widths of the art, at scale 1.
constexpr float PaintedBaseWidth = 1.38f;
constexpr float PaintedShadowWidth = 1.28f;

constexpr float MaxFramesPerSecond = 36; // at full energy
constexpr float BeatPulse = 0.08f;       // how much a beat widens the straw
constexpr float PulseFadePerSecond = 2.2f;
constexpr float BeatFlashShare = 0.12f; // of a beat; the ring spends the rest closing in
constexpr Color SoftShadow{0, 0, 0.05f, 0.5f};

// The fall.
constexpr float SpinDownSeconds = 0.6f;
constexpr float CollapseSeconds = 0.35f;
constexpr float StillSeconds = 0.55f;
constexpr float PopSeconds = 0.18f;
constexpr float StatuetteScale = 0.8f;

/// The scale of a circle that lies on the ground.
Vec2 Flat(float diameter) {
    return {diameter, diameter * DepthSort::GroundSquash};
}

const Sprite* PlaceholderBody() {
    static constexpr Color Stripes[] = {Palette::Straw, Palette::ClothRed, Palette::Straw, Palette::ClothYellow};
    // Made on first use, then shared by every guardian that has no frames of its own.
    static const Sprite* const sprite = ProceduralSprites::StripedDisc(Stripes, 12);
    return sprite;
}

}

void GuardianVisual::OnCreate() {
    _ground = CreatePart("Ombre", nullptr, -6);
    _glow = CreatePart("Lueur de transe", ProceduralSprites::SoftGlow(), -5);
    _aura = CreatePart("Aura", ProceduralSprites::Ring(0.06f), -4);
    _beatRing = CreatePart("Cercle du tambour", ProceduralSprites::Ring(0.05f), -3);
    // `_spinFrames` is still empty here, so the placeholder shows until `SetGuardian` brings real
    // frames.
    _body = CreatePart("Paille", CurrentFrame(), 0);
    _clothCap = CreatePart("Tablier", nullptr, 1);
    _statuette = CreatePart("Statuette", nullptr, 2);
    _statuette->SetEnabled(false);
    SetCap(nullptr);
    SetProps(nullptr, nullptr);
}

GuardianVisual::Part GuardianVisual::CreatePart(std::string name, const Sprite* sprite, int depthOffset) {
    auto& part = Object().CreateChild(std::move(name)).Add<Engine::SpriteRenderer>(sprite, MaterialLibrary::Unlit);
    Object().FindOrAdd<YSorted>().Track(part, depthOffset);
    return part;
}

void GuardianVisual::Bind(Engine::Handle<GuardianController> controller, Engine::Handle<DrumConductor> drum) {
    if (_drum)
        _drum->OnBeat.Unsubscribe(*this);
    _controller = std::move(controller);
    _drum = std::move(drum);
    // A beat heard while inactive clears the pulse, rather than leaving a full one for the next
    // `Update`.
    if (_drum)
        _drum->OnBeat.Subscribe(*this, [this](int) { _pulse = IsActive() ? 1 : 0; });
}

void GuardianVisual::SetGuardian(std::span<const Sprite* const> spinFrames, const Sprite* pile, Color auraColor,
                                 float capLift, float capScale) {
    _auraColor = auraColor;
    _capLift = capLift;
    _capScale = capScale;
    if (!spinFrames.empty())
        _spinFrames.assign(spinFrames.begin(), spinFrames.end());
    if (pile)
        _pile = pile;
    // During a fall the body belongs to the coroutine and may already be a pile; `Restore` picks
    // up the new frames later.
    if (!_fallen)
        _body->SetSprite(CurrentFrame());
}

void GuardianVisual::SetCap(const Sprite* cap) {
    _clothCap->SetSprite(cap);
    // The sprite is kept even while a fall hides the cap, which lets `Restore` bring it back.
    _clothCap->SetEnabled(cap && !_fallen);
}

void GuardianVisual::SetProps(const Sprite* statuette, const Sprite* shadow) {
    _statuette->SetSprite(statuette);
    _paintedShadow = shadow != nullptr;
    _ground->SetSprite(shadow ? shadow : ProceduralSprites::SoftGlow());
    _ground->SetColor(shadow ? Color::White() : SoftShadow);
}

float GuardianVisual::BodyScale() const {
    // The wanted width over the painted one: a radius of 0.6 gives 1.2 / 1.38, about 0.87.
    return _controller ? 2 * _controller->BodyRadius() / PaintedBaseWidth : 1;
}

const Sprite* GuardianVisual::CurrentFrame() const {
    if (_spinFrames.empty())
        return PlaceholderBody();
    // `SetGuardian` does not reset the position, so it can lie beyond a shorter set: 10.4 with 8
    // frames shows index 2.
    return _spinFrames[static_cast<std::size_t>(_framePosition) % _spinFrames.size()];
}

void GuardianVisual::Spin(float framesPerSecond) {
    // At least 1, so that `Repeat` has a length to wrap at when there are no frames.
    const float frameCount = std::max(static_cast<float>(_spinFrames.size()), 1.0f);
    _framePosition = Engine::Repeat(_framePosition + framesPerSecond * Time().Delta(), frameCount);
    _body->SetSprite(CurrentFrame());
}

void GuardianVisual::Update() {
    if (!_controller || _fallen)
        return;
    // A full pulse fades in about 0.45 s.
    _pulse = Engine::MoveTowards(_pulse, 0, PulseFadePerSecond * Time().Delta());
    UpdateBody();
    UpdateGround();
    UpdateAura();
    UpdateGlow();
    UpdateBeatRing();
}

void GuardianVisual::UpdateBody() {
    const float energy = _controller->Energy();
    Spin(energy * MaxFramesPerSecond);

    // The straw flares out as it spins, and squats on each beat.
    const float wobble = _controller->IsStunned() ? 0.08f * std::sin(32 * Time().Now()) : 0;
    const float squat = _pulse * BeatPulse;
    // At full energy this gives 1.14 by 0.94, and on a fresh beat 1.22 by 0.892, before
    // `BodyScale`.
    const Vec2 scale =
        Vec2(1 + 0.14f * energy * energy + squat + wobble, 1 - 0.06f * energy - 0.6f * squat) * BodyScale();
    _body->Object().SetLocalScale(scale);
    // The lift follows the squashed height, so the cap stays on the straw as it squats.
    _clothCap->Object().SetLocalScale(scale * _capScale).SetLocalPosition({0, _capLift * scale.y});

    const bool dull = _controller->State() == SpinState::Dormant || _controller->IsStunned();
    const Color tint = dull ? Lerp(Color::White(), Palette::Shadow, 0.4f) : Color::White();
    _body->SetColor(tint);
    _clothCap->SetColor(tint);
}

void GuardianVisual::UpdateGround() {
    const float size = 2.4f * _controller->BodyRadius() * (1 + 0.1f * _controller->Energy());
    // A painted shadow is scaled evenly by its own width. The soft one is a round glow, so it has
    // to be flattened here.
    _ground->Object().SetLocalScale(_paintedShadow ? Vec2(size / PaintedShadowWidth) : Flat(size) * Vec2(1, 0.5f));
}

void GuardianVisual::UpdateAura() {
    const float radius = _controller->AuraRadius();
    // A dormant guardian reports a radius of 0, which hides the ring.
    _aura->SetEnabled(radius > 0);
    _aura->Object().SetLocalScale(Flat(2 * radius));
    // Outside a trance, progress from 0 to 1 raises the alpha from 0.25 to 0.7.
    _aura->SetColor(_controller->State() == SpinState::Trance
                        ? Palette::Trance.WithAlpha(0.85f)
                        : _auraColor.WithAlpha(0.25f + 0.45f * _controller->TranceProgress()));
}

void GuardianVisual::UpdateGlow() {
    const bool trance = _controller->State() == SpinState::Trance;
    const float target = trance ? 0.5f : 0.1f * _controller->Energy();
    // The current alpha is read back from the renderer, so the glow needs no field of its own.
    // Going from 0.1 to 0.5 takes 0.2 s, though the hue changes at once.
    const float alpha = Engine::MoveTowards(_glow->Color().A, target, 2 * Time().Delta());
    _glow->SetColor((trance ? Palette::Trance : Palette::Lamp).WithAlpha(alpha));

    const float radius = _controller->BodyRadius();
    const float width = (trance ? 6.0f : 4.0f) * radius;
    _glow->Object().SetLocalScale({width, 0.75f * width}).SetLocalPosition({0, 0.9f * radius});
}

void GuardianVisual::UpdateBeatRing() {
    const bool shown = _showBeatRing && _drum && _drum->IsRunning() && _drum->Mode() != DrumMode::Ambient;
    _beatRing->SetEnabled(shown);
    if (!shown)
        return;

    // The ring closes once per subdivision: with 2 of them, a phase of 0.6 becomes 1.2 and wraps
    // to 0.2.
    const float phase = Engine::Repeat(_drum->Phase() * static_cast<float>(_drum->Subdivision()), 1);
    float size = 0;
    if (phase < BeatFlashShare) {
        const float flash = phase / BeatFlashShare;
        size = Engine::Lerp(1, 1.25f, flash);
        _beatRing->SetColor(Palette::Trance.WithAlpha(0.85f * (1 - flash)));
    } else {
        const float closing = Engine::InverseLerp(BeatFlashShare, 1, phase);
        // Closing ends at size 1, where the next flash begins, so the ring meets the beat without
        // a jump.
        size = Engine::Lerp(3.2f, 1, closing);
        _beatRing->SetColor(Palette::Ivory.WithAlpha(0.1f + 0.65f * closing));
    }
    _beatRing->Object().SetLocalScale(Flat(2.2f * _controller->BodyRadius() * size));
}

void GuardianVisual::PlayFall() {
    // The flag is set before the coroutine starts, and it also silences `Update`, which would
    // otherwise fight over the body's sprite and scale.
    if (!std::exchange(_fallen, true))
        _fall = Fall();
}

void GuardianVisual::Restore() {
    // This comes first, or a fall still under way would go on squashing the body and pop the
    // statuette afterwards.
    _fall.Stop();
    _fallen = false;
    _body->SetSprite(CurrentFrame());
    _body->Object().SetLocalScale(BodyScale());
    // Hands the cap its own sprite again, only to have it enabled now that `_fallen` is false.
    SetCap(_clothCap->Sprite());
    _statuette->SetEnabled(false);
}

// The stages take 0.6, 0.35, 0.55 and 0.18 s, about 1.68 s plus the rounding to whole frames. A
// longer stage has to stay within `FallSeconds`, which callers are told to wait.
Engine::Task<> GuardianVisual::Fall() {
    _aura->SetEnabled(false);
    _beatRing->SetEnabled(false);
    _glow->SetColor(Color::Clear());
    const float scale = BodyScale();

    for (float elapsed = 0; elapsed < SpinDownSeconds;) {
        elapsed += Time().Delta();
        const float progress = elapsed / SpinDownSeconds;
        // The spin slows from 20 frames per second, whatever the energy was, while the sway below
        // grows.
        Spin(Engine::Lerp(20, 0, progress));
        const float sway = progress * 0.05f * std::sin(18 * elapsed);
        _body->Object().SetLocalScale(Vec2(1 + sway, 1) * scale);
        co_await NextFrame();
    }

    // The cap goes before the straw sinks, since nothing in this coroutine moves it down with the
    // body.
    _clothCap->SetEnabled(false);
    for (float elapsed = 0; elapsed < CollapseSeconds;) {
        elapsed += Time().Delta();
        // The clamp makes the last step land on 1.35 by 0.25 even when a frame overshoots.
        const float progress = Clamp01(elapsed / CollapseSeconds);
        _body->Object().SetLocalScale(Vec2(1 + 0.35f * progress, 1 - 0.75f * progress * progress) * scale);
        co_await NextFrame();
    }

    // Without a pile, the flattened straw itself stays on the ground.
    if (_pile) {
        _body->SetSprite(_pile);
        _body->Object().SetLocalScale(1.15f * scale);
    }
    // Clears the dull tint that a stun or dormancy may have left, as `UpdateBody` no longer runs.
    _body->SetColor(Color::White());
    OnStrawFell.Raise();
    co_await Seconds(StillSeconds);

    if (_statuette->Sprite())
        co_await PopStatuette();
    // Raised even when there is no statuette, so a listener can take it as the end of the fall. A
    // fall cut short by `Restore` does not get here.
    OnStatuetteLanded.Raise();
}

Engine::Task<> GuardianVisual::PopStatuette() {
    _statuette->SetEnabled(true);
    _statuette->Object().SetLocalPosition({0, -0.15f});
    for (float elapsed = 0; elapsed < PopSeconds;) {
        elapsed += Time().Delta();
        // Half a sine wave, 0 at both ends and 1 in the middle, so the scale goes from 0.8 to 1
        // and back.
        const float swell = std::sin(Engine::Pi * Clamp01(elapsed / PopSeconds));
        _statuette->Object().SetLocalScale(StatuetteScale * (1 + 0.25f * swell));
        co_await NextFrame();
    }
    _statuette->Object().SetLocalScale(StatuetteScale);
}

}
