/*
 * Builds the interface, ties its events to the steps of GameFlow and leads the player from page to
 * page. Enter sets the state, which decides whether the HUD shows; ShowOnly picks the page and
 * prepares the village behind it. Pages are refreshed from the profile just before they appear, as
 * they do not follow it by themselves. BuildInterface reads _clips and subscribes to _online, so
 * BuildClips and BuildOnline must come first.
 */
#include "Engine/Graphics/Camera.h"
#include "Engine/Host/Host.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Panel.h"
#include "Scripts/App/Flow/Interface.h"
#include "Scripts/App/Flow/OnlineServices.h"
#include "Scripts/App/GameFlow.h"
#include "Scripts/Core/TouchIntent.h"
#include "Scripts/Feedback/SoundPlayer.h"
#include "Scripts/Rendering/NightVeil.h"
#include "Scripts/Run/NightDirector.h"
#include "Scripts/Run/Online/SitePages.h"
#include "Scripts/Run/Progress/Calendars.h"
#include "Scripts/UI/Texts.h"

namespace Kovalune::App {

using Core::SoundId;
using Run::Progress::GameSettings;

UI::MessageAction GameFlow::Primary(std::string label, void (GameFlow::*step)()) {
    return {std::move(label), [this, step] { (this->*step)(); }, true};
}

UI::MessageAction GameFlow::Secondary(std::string label, void (GameFlow::*step)()) {
    return {std::move(label), [this, step] { (this->*step)(); }, false};
}

void GameFlow::BuildInterface() {
    const Engine::Platform platform = Host().Device().Platform;
    // On iOS and on the web the home page is told that the game cannot quit.
    const bool canQuit = platform != Engine::Platform::Ios && platform != Engine::Platform::Web;
    // The initialisers must follow the order of the members in Interface; pages left out here are
    // built by default. The settings page learns only now whether clips can be recorded, so a
    // recorder made later would go unnoticed.
    _ui.reset(new Interface{
        .Hud{_director, _announcer},
        .Tip = UI::NightTipView(Time()),
        .Coach{*_round, _director, *_camera},
        .Home = UI::HomeScreen(canQuit),
        .Settings{Host(), _clips != nullptr},
        .Ranks = UI::RanksScreen(Host()),
    });

    auto& panel = Scene().System<Engine::UI::Panel>();
    panel.OnTap.Subscribe(*this, [this] { _sound.Play(SoundId::UiTap, 0.6f); });
    _director.Touch().SetIsOverInterface([&panel](Engine::Vec2 point) { return panel.TakesTouchAt(point); });
    _ui->Hud.AttachTo(panel.Root());
    _ui->Tip.AttachTo(panel.Root());
    _ui->Coach.AttachTo(panel.Root());
    for (UI::GameScreen* screen : _ui->Screens())
        screen->Place(panel.Root());

    _ui->Hud.OnPause.Subscribe(*this, &GameFlow::Pause);
    _ui->Coach.OnSkip.Subscribe(*this, &GameFlow::SkipRound);
    WireHome();
    WirePages();
    WireSettings();
}

void GameFlow::WireHome() {
    UI::HomeScreen& home = _ui->Home;
    home.OnQuit.Subscribe(*this, [this] { Host().Quit(); });
    // The village is worked out at each tap and not at wiring time, so it follows the player's
    // progress.
    home.OnPlay.Subscribe(*this, [this] { PlayVillage(ContinueVillage()); });
    home.OnVillages.Subscribe(*this, &GameFlow::ShowMap);
    home.OnDaily.Subscribe(*this, &GameFlow::StartDaily);
    home.OnWeekly.Subscribe(*this, &GameFlow::ShowWeekly);
    home.OnRanks.Subscribe(*this, [this] { ShowRanks(UI::RankedBoard::Daily); });
    home.OnShop.Subscribe(*this, &GameFlow::ShowShop);
    home.OnSettings.Subscribe(*this, &GameFlow::ShowSettings);
    home.OnLibrary.Subscribe(*this, &GameFlow::ShowLibrary);
    home.OnConfrerie.Subscribe(*this, &GameFlow::ShowConfrerie);
    home.OnUpdate.Subscribe(*this, &GameFlow::PresentUpdate);
}

void GameFlow::WirePages() {
    Interface& ui = *_ui;
    // Settings is left out because leaving it must save first, and the veillée because it has its
    // own way out.
    for (auto* back : {&ui.Confrerie.OnBack, &ui.Library.OnBack, &ui.Map.OnBack, &ui.Shop.OnBack, &ui.Ranks.OnBack})
        back->Subscribe(*this, &GameFlow::GoHome);

    ui.Library.OnReplayRound.Subscribe(*this, &GameFlow::ReplayRound);
    ui.Library.OnFestival.Subscribe(*this, &GameFlow::GoToFestival);

    ui.Map.OnPlayVillage.Subscribe(*this, &GameFlow::PlayVillage);
    ui.Map.OnPlayNight.Subscribe(*this, &GameFlow::PlayNight);
    ui.Map.OnUnlockVillage.Subscribe(*this, &GameFlow::UnlockVillage);

    ui.Veillee.OnChosen.Subscribe(*this, &GameFlow::ChooseBo);
    ui.Veillee.OnLeave.Subscribe(*this, &GameFlow::LeaveVeillee);

    ui.Shop.OnBuyCloth.Subscribe(*this, &GameFlow::BuyCloth);
    ui.Shop.OnEquipCloth.Subscribe(*this, &GameFlow::EquipCloth);
    ui.Shop.OnUnlockBo.Subscribe(*this, &GameFlow::UnlockBo);

    ui.Ranks.OnBoardChanged.Subscribe(*this, &GameFlow::LoadBoard);
    ui.Ranks.OnRename.Subscribe(*this, &GameFlow::Rename);
    ui.Ranks.OnAddFriend.Subscribe(*this, &GameFlow::AddFriend);
    ui.Ranks.OnRemoveFriend.Subscribe(*this, &GameFlow::RemoveFriend);
}

void GameFlow::WireSettings() {
    // A change is heard at once, and saved when the page is left.
    const auto changeSetting = [this]<typename T>(Engine::Event<T>& changed, T GameSettings::*setting) {
        // T is deduced from both the event and the setting, so an event cannot be tied to a
        // setting of another type.
        changed.Subscribe(*this, [this, setting](T value) {
            _profile.Settings.*setting = value;
            ApplySettings();
        });
    };

    UI::SettingsScreen& settings = _ui->Settings;
    changeSetting(settings.OnMusicChanged, &GameSettings::MusicVolume);
    changeSetting(settings.OnSfxChanged, &GameSettings::SfxVolume);
    changeSetting(settings.OnVibrationChanged, &GameSettings::Vibration);
    changeSetting(settings.OnBeatRingChanged, &GameSettings::BeatRing);
    changeSetting(settings.OnRecordClipsChanged, &GameSettings::RecordClips);
    changeSetting(settings.OnShareStatsChanged, &GameSettings::ShareStats);

    settings.OnBack.Subscribe(*this, [this] {
        Save();
        GoHome();
    });
    settings.OnResetRequested.Subscribe(*this, &GameFlow::ConfirmReset);
    // Recover goes on after this call has returned, so it gets its own copy of the code instead of
    // a view of text that may be gone.
    settings.OnRecoverRequested.Subscribe(*this, [this](std::string_view code) { Recover(std::string(code)); });
    settings.OnContact.Subscribe(*this, &GameFlow::WriteToCreator);
    settings.OnPrivacy.Subscribe(*this, [this] { OpenSitePage(Run::Online::SitePages::Privacy); });
    // The status may change at any time. A hidden page is left alone, as ShowSettings reads the
    // status again when it opens.
    _online->Cloud.OnChanged.Subscribe(*this, [this] {
        if (_ui->Settings.IsVisible())
            _ui->Settings.ShowCloudStatus(_online->Cloud.Status());
    });
}

/// The HUD belongs to the night alone.
void GameFlow::Enter(GameState state) {
    _state = state;
    if (state == GameState::Night)
        _ui->Hud.Show();
    else
        _ui->Hud.Hide();
}

// Pass null to hide every page. The state is not touched here, so callers that change it call
// Enter themselves.
void GameFlow::ShowOnly(UI::GameScreen* screen) {
    for (UI::GameScreen* other : _ui->Screens())
        if (other != screen)
            other->Hide();
    if (screen)
        screen->Show();
    ShowVillage(screen);
}

void GameFlow::ShowVillage(UI::GameScreen* over) {
    // Comes first because an earlier opaque page may have left the camera off. The callback below
    // switches it off again only if its page is still visible once settled; a player who has
    // already moved on keeps the village.
    _camera->SetEnabled(true);
    // Only the home page dims the village; any other page, or none, clears the veil.
    Rendering::NightVeil::Set(Scene(), over == &_ui->Home ? UI::HomeScreen::VillageVeil : Engine::Color::Clear());
    // Once an opaque page has faded in, the village behind it need not be drawn.
    if (over && over->HidesVillage())
        over->OnceSettled([this, over] { _camera->SetEnabled(!over->IsVisible()); });
}

// Keeps the state as it was, so a message does not change what IsPlaying answers.
void GameFlow::Present(std::string_view title, std::string_view subtitle, const Lines& lines, Actions actions) {
    _ui->Message.Present(title, subtitle, lines, std::move(actions));
    ShowOnly(&_ui->Message);
}

void GameFlow::GoHome() {
    // A required update takes the place of home, and the state is left as it is. Callers that want
    // to go on from home must therefore check that it is visible, as ReturnToLibrary does.
    if (UpdateIsRequired()) {
        PresentUpdate();
        return;
    }
    Enter(GameState::Menu);
    const Village::VillageDefinition& village = ContinueVillage();
    _director.Preview(&village);

    // Read once, so that the daily and weekly labels agree even when midnight falls in between.
    const Core::LocalTime now = Now();
    // Once today's night is played the label tells its score; before that, it names the village of
    // the day.
    const std::string daily = _profile.HasPlayedDaily(Run::Progress::DailyNight::Key(now))
                                  ? "Fait : " + UI::Texts::Count(_profile.Daily.Score, "cauri", "cauris")
                                  : DailyVillage(now).LocalName;
    // With a season running and the third night next, this reads "Saison en cours : ", the
    // village's local name, then ", nuit 3". Without a season the first part is dropped.
    const std::string play =
        fmt::format("{}{}, nuit {}", _profile.CurrentSeason.Exists() ? "Saison en cours : " : "", village.LocalName,
                    _profile.NextNightIn(village.FrenchName, village.NightsToComplete));
    _ui->Home.Refresh(_profile.Cowries, play, daily, WeeklyDetail(now));
    ShowOnly(&_ui->Home);
}

void GameFlow::ShowMap() {
    Enter(GameState::Menu);
    _ui->Map.Refresh(_data.Villages, _profile);
    ShowOnly(&_ui->Map);
}

void GameFlow::ShowShop() {
    _ui->Shop.Refresh(_data.Cosmetics, _data.Bo, _data.Guardians, Offer());
    ShowOnly(&_ui->Shop);
}

void GameFlow::ShowConfrerie() {
    _ui->Confrerie.Refresh(_data.Guardians, Offer());
    ShowOnly(&_ui->Confrerie);
}

void GameFlow::ShowLibrary() {
    _ui->Library.Refresh(_data.Lore, _profile, VillagesAtPeace(), static_cast<int>(_data.Villages.Villages().size()));
    ShowOnly(&_ui->Library);
}

void GameFlow::ShowSettings() {
    _ui->Settings.Refresh(_profile, _online->Cloud.Status(), HasSite());
    ShowOnly(&_ui->Settings);
}

void GameFlow::ShowSplash() {
    UI::SplashView& splash =
        _ui->Splash.emplace(Time(), SelectedGuardian().SpinFrames, EquippedCap(), _data.Scene.Flame);
    splash.OnGong.Subscribe(*this, [this] { _sound.Play(SoundId::Gong, 1); });
    splash.OnTitle.Subscribe(*this, [this] { _sound.Play(SoundId::DrumLow, 1); });
    splash.AttachTo(Scene().System<Engine::UI::Panel>().Root());
    splash.Play(!MustLearn());
}

bool GameFlow::IsSplashShown() const {
    return _ui && _ui->Splash->HasRoot();
}

/// A paused night counts as played: leaving its pause dialog any other way than by resuming would leave the
/// game frozen.
bool GameFlow::IsPlaying() const {
    return _state == GameState::Night || _state == GameState::Paused || _state == GameState::Festival;
}

/// Over whatever page the player has gone to meanwhile, and back to it.
void GameFlow::ShowNotice(std::string_view title, std::string text) {
    // A notice that comes during play is dropped, not kept for later.
    if (IsPlaying())
        return;
    // The visible page must be read before Present hides it. Any page not tested below, such as
    // the map or the library, leads back home.
    UI::MessageAction back = Primary("Continuer", &GameFlow::GoHome);
    if (_ui->Confrerie.IsVisible())
        back = Primary("Continuer", &GameFlow::ShowConfrerie);
    else if (_ui->Shop.IsVisible())
        back = Primary("Continuer", &GameFlow::ShowShop);
    else if (_ui->Settings.IsVisible())
        back = Primary("Continuer", &GameFlow::ShowSettings);
    else if (_ui->Ranks.IsVisible())
        back = {"Continuer", [this] { ShowOnly(&_ui->Ranks); }, true}; // as it was left, not loaded again
    Present(title, "", {std::move(text)}, {std::move(back)});
}

/// By way of home, which puts the village back to sleep.
void GameFlow::ReturnToLibrary() {
    GoHome();
    // When a required update has taken the place of home, the library must not cover it.
    if (_ui->Home.IsVisible())
        ShowLibrary();
}

}
