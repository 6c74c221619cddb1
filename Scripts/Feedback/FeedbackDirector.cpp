/*
 * Answers the events of a night with sounds, particles, camera shakes, vibrations and
 * announcements. OnEnable subscribes the handlers under a shared owner, and OnDisable drops the
 * owners, which ends the subscriptions. The village's modules have an owner of their own, because
 * they are listened to afresh whenever a village is built. The handlers keep no state apart from
 * the dawn: it blends the global light away from the look stored in OnCreate, and the next village
 * built puts that look back.
 */
#include "Scripts/Feedback/FeedbackDirector.h"

#include "Engine/Base/Text.h"
#include "Engine/Graphics/Lights.h"
#include "Scripts/Core/DrumConductor.h"
#include "Scripts/Core/Palette.h"
#include "Scripts/Enemies/MotherShadow.h"
#include "Scripts/Enemies/OwlShadow.h"
#include "Scripts/Enemies/WaveDirector.h"
#include "Scripts/Feedback/CameraShake.h"
#include "Scripts/Feedback/Haptics.h"
#include "Scripts/Feedback/SoundPlayer.h"
#include "Scripts/Feedback/VfxPlayer.h"
#include "Scripts/Guardian/GuardianController.h"
#include "Scripts/Guardian/GuardianCords.h"
#include "Scripts/Guardian/GuardianVisual.h"
#include "Scripts/Run/Bo/BoNightEffects.h"
#include "Scripts/Run/NightDirector.h"
#include "Scripts/Village/House.h"
#include "Scripts/Village/Lamp.h"
#include "Scripts/Village/VillageDefinition.h"
#include "Scripts/Village/VillageModuleBase.h"
#include "Scripts/Village/VillageRuntime.h"

namespace Kovalune::Feedback {

namespace Palette = Core::Palette;
using Core::SoundId;
using Enemies::EnemyBase;
using Engine::Vec2;
using Guardian::SpinState;
using Guardian::SpinTiming;
using Run::AnnouncementTone;
using Run::NightOutcome;

namespace {

constexpr float DawnSeconds = 1.6f;
constexpr float DawnIntensity = 0.75f;
constexpr Engine::Color DawnColor = Lerp(Palette::Lamp, Palette::Ivory, 0.5f);

/// "Kutɔnu, nuit 3 : tam-tams des zanvis".
std::string NightTitle(const Run::NightDirector& director) {
    std::string title = fmt::format("{}, nuit {}", director.Village()->LocalName, director.NightNumber());
    // Without a pattern the title stops after the village and the night's number.
    if (const Core::Music::RhythmPattern* rhythm = director.Drum().Pattern())
        title += " : " + Engine::Text::ToLower(rhythm->Name());
    return title;
}

}

FeedbackDirector::FeedbackDirector(Run::NightDirector& director, Engine::Handle<Run::NightAnnouncer> announcer,
                                   SoundPlayer& sound, VfxPlayer& vfx, CameraShake& shake,
                                   Engine::Handle<Engine::GlobalLight> globalLight)
    : _director(director), _announcer(std::move(announcer)), _sound(sound), _vfx(vfx), _shake(shake),
      _globalLight(std::move(globalLight)) {}

void FeedbackDirector::OnCreate() {
    if (_globalLight) {
        // Stored once, before this component has changed the light, so that SetDaylight has a
        // fixed start to blend from.
        _baseLightIntensity = _globalLight->Intensity();
        _baseLightColor = _globalLight->Color();
    }
}

void FeedbackDirector::OnEnable() {
    // A fresh owner replaces any earlier one, so that no handler is left subscribed twice.
    const Engine::Owner& listener = _listener.emplace();
    // Binds a member function to this object and leaves the event to supply the arguments. Where a
    // handler takes fewer arguments than its event gives, a lambda drops the rest.
    const auto on = [&](auto& event, auto handler) { event.Subscribe(listener, std::bind_front(handler, this)); };

    on(_director.OnNightBegan, &FeedbackDirector::HandleNightBegan);
    on(_director.OnNightFinishing, &FeedbackDirector::HandleNightFinishing);

    _director.Guardian().OnDash.Subscribe(listener, [this](Core::Flick, SpinTiming timing) { HandleDash(timing); });
    on(_director.Guardian().OnStateChanged, &FeedbackDirector::HandleStateChanged);
    on(_director.Guardian().OnStunned, &FeedbackDirector::HandleStunned);
    _director.GuardianVisual().OnStrawFell.Subscribe(listener, [this] { _sound.Play(SoundId::StrawFall); });
    _director.GuardianVisual().OnStatuetteLanded.Subscribe(listener, [this] { _sound.Play(SoundId::WoodToc); });
    on(_director.Cords().OnCordLost, &FeedbackDirector::HandleCordLost);

    on(_director.Waves().OnEnemySpawned, &FeedbackDirector::HandleEnemySpawned);
    on(_director.Waves().OnEnemyDispelled, &FeedbackDirector::HandleEnemyDispelled);
    _director.Waves().OnBossArrived.Subscribe(listener, [this](Enemies::MotherShadow&) { HandleBossArrived(); });

    on(_director.VillageRuntime().OnLampChanged, &FeedbackDirector::HandleLampChanged);
    on(_director.VillageRuntime().OnHouseTaken, &FeedbackDirector::HandleHouseTaken);
    on(_director.VillageRuntime().OnBuilt, &FeedbackDirector::HandleVillageBuilt);
    // Covers a village that was built before this was enabled; later ones come through
    // HandleVillageBuilt.
    ListenToModules(_director.VillageRuntime());

    on(_director.BoEffects().OnLightning, &FeedbackDirector::HandleLightning);
    on(_director.BoEffects().OnHealed, &FeedbackDirector::HandleHealed);
}

void FeedbackDirector::OnDisable() {
    _listener.reset();
    _moduleListener.reset();
}

void FeedbackDirector::HandleNightBegan() {
    _sound.Play(SoundId::Horn, 0.8f);
    if (!_director.IsPractice())
        Announce(NightTitle(_director), AnnouncementTone::Info);
}

void FeedbackDirector::HandleNightFinishing(NightOutcome outcome) {
    switch (outcome) {
    case NightOutcome::Survived:
        _sound.Play(SoundId::Rooster, 0.9f);
        Vibrate(60);
        // Runs on over the following frames; keeping the routine lets HandleVillageBuilt stop it
        // midway.
        _dawn = Dawn();
        break;
    case NightOutcome::Fallen: Vibrate(250); break;
    case NightOutcome::VillageLost:
        _sound.Play(SoundId::CordLost);
        _shake.Shake(0.4f, 0.6f);
        Vibrate(200);
        break;
    case NightOutcome::Abandoned: break;
    }
}

void FeedbackDirector::HandleDash(SpinTiming timing) {
    const Vec2 position = _director.Guardian().Position();
    // Any timing other than Normal gets the full set of effects further down.
    if (timing == SpinTiming::Normal) {
        _sound.Play(SoundId::Whoosh, 0.45f);
        _vfx.Burst(position, Palette::Straw, 5, 4, 0.3f, 0.12f);
        return;
    }
    _sound.Play(SoundId::PerfectChime, 0.9f);
    // The last argument spaces out the repeats: a second perfect spin within 0.8 seconds of the
    // last cheer rings the chime but raises no new cheer.
    _sound.Play(SoundId::Crowd, 0.7f, 0.8f);
    _vfx.Ring(position, Palette::Trance, 1.2f, 7, 0.45f);
    _vfx.Burst(position, Palette::ClothYellow, 14, 9, 0.5f, 0.18f);
    _shake.Shake(0.18f, 0.25f);
    Vibrate(35);
}

void FeedbackDirector::HandleStateChanged(SpinState state) {
    // Only entering the trance is marked; a change to any other state passes without effects.
    if (state != SpinState::Trance)
        return;
    _sound.Play(SoundId::Bell, 0.6f, 0.5f);
    _vfx.Ring(_director.Guardian().Position(), Palette::Trance, 2, 9, 0.6f);
    Vibrate(20);
}

void FeedbackDirector::HandleStunned() {
    _sound.Play(SoundId::DrumLow, 0.8f, 0.3f);
    _shake.Shake(0.3f, 0.4f);
    Vibrate(90);
}

void FeedbackDirector::HandleCordLost(int remaining) {
    _sound.Play(SoundId::CordLost);
    _vfx.Flash(_director.Guardian().Position(), Palette::ClothRed, 4, 0.4f);
    _shake.Shake(0.35f, 0.4f);
    Vibrate(120);
    // Tested for exactly one, so losing the last cord does not repeat the warning.
    if (remaining == 1)
        Announce("Plus qu'une corde", AnnouncementTone::Danger);
}

void FeedbackDirector::HandleEnemySpawned(const EnemyBase& enemy) {
    // Four seconds between hoots let owls that come in close together, such as those split off by
    // the mother shadow, share a single call.
    if (enemy.Is<Enemies::OwlShadow>())
        _sound.Play(SoundId::Owl, 0.35f, 4);
}

void FeedbackDirector::HandleEnemyDispelled(const EnemyBase& enemy) {
    // This is the sound of a normal dash too, so it is dropped when that dash, or another enemy's
    // end, played it less than 0.08 seconds ago.
    _sound.Play(SoundId::Whoosh, 0.6f, 0.08f);
    if (enemy.Is<Enemies::MotherShadow>()) {
        _vfx.Burst(enemy.Position(), Palette::ClothRed, 30, 8, 0.45f, 0.18f);
        _shake.Shake(0.45f, 0.7f);
        Vibrate(150);
        Announce("L'ombre mère se dissipe", AnnouncementTone::Good);
    } else {
        _vfx.Burst(enemy.Position(), Palette::Lamp, 9, 5, 0.45f, 0.18f);
    }
    // The boss and the common enemies both leave this puff, which is larger, slower and longer
    // lived than their sparks.
    _vfx.Burst(enemy.Position(), Palette::Shadow, 5, 2.5f, 0.6f, 0.4f);
}

void FeedbackDirector::HandleBossArrived() {
    _sound.Play(SoundId::DrumLow);
    _shake.Shake(0.3f, 0.8f);
    Vibrate(150);
    Announce("L'ombre mère approche : trois tours parfaits", AnnouncementTone::Danger);
}

void FeedbackDirector::HandleVillageBuilt(const Village::VillageRuntime& village) {
    // Stopped before the light is reset, or the routine would go on brightening the new village's
    // night on the next frame.
    _dawn.Stop();
    SetDaylight(0);
    ListenToModules(village);
}

// A change to any state other than these two has no effect here.
void FeedbackDirector::HandleLampChanged(const Village::Lamp& lamp, Village::LampState state) {
    if (state == Village::LampState::Lit) {
        _sound.Play(SoundId::BellLow, 0.25f, 0.25f);
        _vfx.Flash(lamp.Object().Position(), Palette::Lamp, 1.4f, 0.3f);
    } else if (state == Village::LampState::Out) {
        _sound.Play(SoundId::LampOut, 0.8f);
    }
}

void FeedbackDirector::HandleHouseTaken(const Village::House& house) {
    _vfx.Burst(house.Position(), Palette::Shadow, 16, 3, 0.8f, 0.4f);
    _shake.Shake(0.2f, 0.3f);
    Vibrate(70);
    Announce("Une maison est prise", AnnouncementTone::Danger);
}

void FeedbackDirector::HandleModuleAnnouncement(std::string_view text, bool danger) {
    if (danger)
        Vibrate(40);
    Announce(text, danger ? AnnouncementTone::Danger : AnnouncementTone::Good);
}

void FeedbackDirector::HandleLightning(Vec2 position) {
    _sound.Play(SoundId::DrumLow, 1, 0.05f);
    _vfx.Lightning(position);
    _shake.Shake(0.25f, 0.2f);
}

void FeedbackDirector::HandleHealed(const Village::House& house) {
    _vfx.Flash(house.Position(), Palette::Trance, 3, 0.6f);
    Announce("Sakpata rend une maison au village", AnnouncementTone::Good);
}

void FeedbackDirector::ListenToModules(const Village::VillageRuntime& village) {
    // Replacing the owner ends the subscriptions to the previous modules. It also keeps a village
    // that is met both in OnEnable and in OnBuilt from having its announcements made twice.
    const Engine::Owner& listener = _moduleListener.emplace();
    for (Village::VillageModuleBase* module : village.Modules())
        module->OnAnnouncement.Subscribe(listener, std::bind_front(&FeedbackDirector::HandleModuleAnnouncement, this));
}

void FeedbackDirector::Announce(std::string_view text, AnnouncementTone tone) {
    if (_announcer)
        _announcer->Announce(text, tone);
}

void FeedbackDirector::Vibrate(int milliseconds) {
    Haptics::Of(Scene()).Pulse(milliseconds);
}

Engine::Task<> FeedbackDirector::Dawn() {
    for (float elapsed = 0; elapsed < DawnSeconds;) {
        // Time is added before the light is set, so the last pass gets a share of at least 1 and
        // the dawn is complete. At 0.8 seconds the share is 0.5.
        elapsed += Time().Delta();
        SetDaylight(elapsed / DawnSeconds);
        co_await NextFrame();
    }
}

void FeedbackDirector::SetDaylight(float share) {
    if (!_globalLight)
        return;
    // Blends from the stored look and not from the light's present one, which would compound from
    // frame to frame. A share of 0 gives back the night's light.
    _globalLight->SetIntensity(Engine::Lerp(_baseLightIntensity, DawnIntensity, share));
    _globalLight->SetColor(Lerp(_baseLightColor, DawnColor, share));
}

}
