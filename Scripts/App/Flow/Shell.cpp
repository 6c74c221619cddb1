/*
 * Runs the game's life around its nights: starting up, ticking, pausing, the Back key, and loading
 * and saving the profile. Start builds the services and screens in a fixed order and ends on the
 * home screen. From then on _state decides what Back and Pause do, and the system's callbacks save
 * before the app can be stopped. Save writes the file first, then tells the cloud that the profile
 * has changed.
 */
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Host/Host.h"
#include "Engine/Scene/Scene.h"
#include "Scripts/App/Clips/TranceClipRecorder.h"
#include "Scripts/App/Flow/Interface.h"
#include "Scripts/App/Flow/OnlineServices.h"
#include "Scripts/App/Flow/UpdateServices.h"
#include "Scripts/App/GameFlow.h"
#include "Scripts/Festival/FestivalShow.h"
#include "Scripts/Run/Guardians/GuardianCollection.h"
#include "Scripts/Run/NightDirector.h"
#include "Scripts/Run/Progress/JsonProfileStore.h"
#include "Scripts/Run/Training/FirstRoundStage.h"

namespace Kovalune::App {

using Run::Progress::JsonProfileStore;
using Run::Progress::PlayerProfile;

namespace {

constexpr int TargetFrameRate = 60;

}

GameFlow::GameFlow(const GameData& data, Run::NightDirector& director, Run::NightAnnouncer& announcer,
                   Feedback::SoundPlayer& sound)
    : _data(data), _director(director), _announcer(announcer), _sound(sound) {}

GameFlow::~GameFlow() = default;

void GameFlow::Start() {
    // Later code uses the first village and the default guardian without a test, so nothing may be
    // built without them.
    if (!_data.Villages.First() || !_data.Guardians.Default()) {
        Engine::Log::Error("[GameFlow] Références manquantes : reconstruire la scène avec le menu "
                           "Kovalune/Construire la scène du jeu.");
        SetEnabled(false);
        return;
    }

    Host().SetTargetFrameRate(TargetFrameRate);
    _camera = Engine::Camera::Main(Scene());
    // A store set beforehand is kept; the default one only fills the gap.
    if (!_store)
        _store = std::make_shared<JsonProfileStore>(JsonProfileStore::Default(Host()));
    _director.OnNightEnded.Subscribe(*this, &GameFlow::HandleNightEnded);

    // The profile comes first, because what is built next works on it. Its own Save thus runs
    // before _online exists, and does not mark the cloud copy as changed.
    LoadProfile();
    BuildOnline();
    BuildUpdates();
    BuildClips();
    BuildFirstRound();
    BuildTips();
    BuildInterface();
    ApplySettings();
    ApplyLook();
    GoHome();
    ShowSplash();
    WarmUp();
    Connect();
    CheckForUpdate();
    Engine::Log::Info("[GameFlow] Accueil prêt {:.2f} s après l'ouverture.", Host().Seconds());
}

/// The first picture is the splash alone, which is quickly drawn; the village behind it comes with the next.
Engine::Task<> GameFlow::WarmUp() {
    _camera->SetEnabled(false);
    co_await NextFrame();
    _camera->SetEnabled(true);
}

void GameFlow::Update() {
    _ui->Hud.Tick(_ui->Tip.IsShown());
    _ui->Coach.Tick();
    _ui->Tip.Tick();
    TickOnline();
    if (Host().Input().HasKey(Engine::Key::Back))
        HandleBack();
}

void GameFlow::OnAppPaused(bool paused) {
    // Coming back does not resume the night: the pause dialog waits for the player. There is no
    // _ui if Start stopped early.
    if (!paused || !_ui)
        return;
    // Pause does nothing outside a running night. The flush comes after Save, so that the change
    // just marked can leave with it.
    Pause();
    Save();
    FlushOnline();
}

void GameFlow::OnAppFocus(bool focused) {
    if (focused && _updates)
        ResumeUpdate();
}

void GameFlow::OnAppQuit() {
    if (!_ui)
        return;
    Save();
    FlushOnline();
}

// Time scale and audio belong to the scene and the host, so a game destroyed while paused must not
// leave them frozen.
void GameFlow::OnDestroy() {
    _clips.reset();
    Freeze(false);
}

void GameFlow::HandleBack() {
    switch (_state) {
    case GameState::Menu:
        if (!_ui->Home.IsVisible())
            GoHome();
        break;
    case GameState::Night: Pause(); break;
    case GameState::Paused: Resume(); break;
    // Back only leaves the Veillee; a result dialog waits for one of its own buttons.
    case GameState::BetweenNights:
        if (_ui->Veillee.IsVisible())
            LeaveVeillee();
        break;
    case GameState::Festival: _festival->Close(); break;
    }
}

// Pausing twice has no effect, since the state is no longer Night after the first call.
void GameFlow::Pause() {
    if (_state != GameState::Night || !_director.IsRunning())
        return;
    _state = GameState::Paused;
    Freeze(true);

    const UI::MessageAction resume = Primary("Reprendre", &GameFlow::Resume);
    if (_round->IsRunning())
        Present(
            "Pause", "La première ronde", {},
            {resume, Secondary("Passer la ronde", &GameFlow::SkipRound), Secondary("Quitter", &GameFlow::QuitNight)});
    else
        Present("Pause", fmt::format("{}, nuit {}", _director.Village()->LocalName, _director.NightNumber()), {},
                {resume, Secondary("Quitter la nuit", &GameFlow::QuitNight)});
}

// Does nothing unless paused, so QuitNight and SkipRound can call it first without a test.
void GameFlow::Resume() {
    if (_state != GameState::Paused)
        return;
    Freeze(false);
    _state = GameState::Night;
    ShowOnly(nullptr);
}

void GameFlow::Freeze(bool frozen) {
    Scene().Time().SetScale(frozen ? 0 : 1);
    Host().Audio().SetPaused(frozen);
}

void GameFlow::LoadProfile() {
    std::optional<PlayerProfile> stored;
    try {
        stored = _store->Load();
    } catch (const std::exception& failure) {
        Engine::Log::Error("[GameFlow] Lecture de la sauvegarde impossible : {}", failure.what());
    }
    _profile = stored ? std::move(*stored) : NewProfile(_data);
    CompleteProfile();
    Save();
}

// Relies on the check in Start for the village and the guardian. The cloth alone may be missing,
// and then its id is left empty.
PlayerProfile GameFlow::NewProfile(const GameData& data) {
    const auto* cloth = data.Cosmetics.Default();
    return PlayerProfile::CreateNew(data.Villages.First()->FrenchName, data.Bo.DefaultUnlocked(),
                                    data.Cosmetics.DefaultOwned(), cloth ? cloth->Id : "",
                                    data.Guardians.Default()->Id);
}

/// The catalogues may have grown since the profile was saved.
void GameFlow::CompleteProfile() {
    // Runs at each load, on a new profile too, so these calls must accept an id that is already
    // there.
    for (const std::string& id : _data.Bo.DefaultUnlocked())
        _profile.UnlockBo(id);
    for (const std::string& id : _data.Cosmetics.DefaultOwned())
        _profile.AddCosmetic(id);
    Run::Guardians::GuardianCollection::Sync(_profile, _data.Guardians);
}

void GameFlow::Save() {
    WriteProfile();
    // Marked even when the file could not be written, as the profile in memory is still the
    // newest.
    if (_online)
        _online->Cloud.MarkChanged();
}

/// A full disk must not stop the game: the profile is whole in memory, and the next save tries again.
bool GameFlow::WriteProfile() {
    try {
        _store->Save(_profile);
        return true;
    } catch (const std::exception& failure) {
        Engine::Log::Error("[GameFlow] Sauvegarde impossible : {}", failure.what());
        return false;
    }
}

Core::LocalTime GameFlow::Now() const {
    return Core::LocalClock::Now(Host());
}

}
