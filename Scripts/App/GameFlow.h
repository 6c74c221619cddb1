#pragma once

#include "Engine/Scene/Component.h"
#include "Scripts/App/GameData.h"
#include "Scripts/Core/LocalClock.h"
#include "Scripts/Run/NightResult.h"
#include "Scripts/Run/Progress/IProfileStore.h"
#include "Scripts/Run/Progress/Season.h"
#include "Scripts/UI/MessageScreen.h"

#include <set>

namespace Engine {
class Camera;
}

namespace Kovalune {

namespace Enemies {
class EnemyBase;
}

namespace Feedback {
class SoundPlayer;
}

namespace Festival {
class FestivalShow;
struct FestivalCast;
}

namespace Run {
class NightAnnouncer;
class NightDirector;
}

namespace Run::Training {
class FirstRoundStage;
struct NightTip;
}

namespace UI {
struct GuardianOffer;
enum class RankedBoard;
}

}

namespace Kovalune::App {

namespace Clips {
class TranceClipRecorder;
}

struct Interface;
struct OnlineServices;
struct UpdateServices;

enum class GameState {
    Menu,          ///< The home screen, a page or a dialog, over a sleeping village.
    Night,         ///< A night or the practice night is being played.
    Paused,        ///< The night stands still under the pause dialog.
    BetweenNights, ///< A night's result, or the veillée.
    Festival,
};

/// The root of the game. It owns the profile, the season in play and the interface, and leads the player from screen
/// to screen and from night to night. Each family of operations has its file in "Flow".
class GameFlow final : public Engine::Component {
public:
    GameFlow(const GameData& data, Run::NightDirector& director, Run::NightAnnouncer& announcer,
             Feedback::SoundPlayer& sound);
    ~GameFlow() override;

    /// The profile of someone who has never played.
    static Run::Progress::PlayerProfile NewProfile(const GameData& data);

    GameState State() const { return _state; }
    bool IsSplashShown() const;
    const Run::Progress::PlayerProfile& Profile() const { return _profile; }

    /// Empty between runs.
    const std::optional<Run::Progress::Season>& Season() const { return _season; }

    /// Before the first frame: keeps the profile there instead of in its file.
    void UseStore(std::shared_ptr<Run::Progress::IProfileStore> store) { _store = std::move(store); }

    /// Goes on with the season kept in that village, or else plays the highest night open there.
    void PlayVillage(const Village::VillageDefinition& village);
    void PlayNight(const Village::VillageDefinition& village, int night);

    /// Null when the veillée had nothing left to offer.
    void ChooseBo(const Run::Bo::BoDefinition* bo);

private:
    using Action = std::function<void()>;
    using Actions = std::vector<UI::MessageAction>;
    using Lines = std::vector<std::string>;

    /// A dialog's button that leads to one of the flow's steps.
    UI::MessageAction Primary(std::string label, void (GameFlow::*step)());
    UI::MessageAction Secondary(std::string label, void (GameFlow::*step)());

    // Shell.cpp: the app's life, the pause and the profile.
    void Start() override;
    Engine::Task<> WarmUp();
    void Update() override;
    void OnAppPaused(bool paused) override;
    void OnAppFocus(bool focused) override;
    void OnAppQuit() override;
    void OnDestroy() override;
    void HandleBack();
    void Pause();
    void Resume();
    void Freeze(bool frozen);
    void LoadProfile();
    void CompleteProfile();
    void Save();
    bool WriteProfile(); ///< True once the profile is on the disk.
    Core::LocalTime Now() const;

    // Navigation.cpp: the screens, and the ways between them.
    void BuildInterface();
    void WireHome();
    void WirePages();
    void WireSettings();
    void Enter(GameState state);
    void ShowOnly(UI::GameScreen* screen);
    void ShowVillage(UI::GameScreen* over);
    void Present(std::string_view title, std::string_view subtitle, const Lines& lines, Actions actions);
    void GoHome();
    void ShowMap();
    void ShowShop();
    void ShowConfrerie();
    void ShowLibrary();
    void ShowSettings();
    void ShowSplash();
    /// Whether a night (paused too) or the festival holds the screen, where no notice may come.
    bool IsPlaying() const;
    void ShowNotice(std::string_view title, std::string text);
    void ReturnToLibrary();

    // Belongings.cpp: settings, looks and what cowries buy.
    void ApplySettings();
    void ApplyLook();
    const Run::Guardians::GuardianCharacter& SelectedGuardian() const;
    const Engine::Sprite* EquippedCap() const;
    void ConfirmReset();
    void ResetProgress();
    void UnlockVillage(const Village::VillageDefinition& village);
    void BuyCloth(const Run::Cosmetics::CosmeticDefinition& item);
    void EquipCloth(const Run::Cosmetics::CosmeticDefinition& item);
    void UnlockBo(const Run::Bo::BoDefinition& bo);
    void SelectGuardian(const Run::Guardians::GuardianCharacter& guardian);
    void BuyGuardianWithCowries(const Run::Guardians::GuardianCharacter& guardian);
    std::string VillageName(std::string_view key) const;
    UI::GuardianOffer Offer();
    void RefreshStoreScreens();

    // Seasons.cpp: a village's nights, one after another.
    const Village::VillageDefinition& ContinueVillage() const;
    void ConfirmNewSeason(const Village::VillageDefinition& village, int night,
                          const Run::Progress::SavedSeason& saved);
    void StartSeason(const Village::VillageDefinition& village, int night);
    void KeepSeason();
    void BeginCurrentNight();
    void HandleNightEnded(const Run::NightResult& result);
    void ContinueSeason(const Run::NightResult& result);
    void PresentDefeat(const Run::NightResult& result);
    void Revive();
    void EndSeason();
    void DropSeason();
    void PresentPeace(bool firstTime);
    void RewardFirstPeace(const Village::VillageDefinition& village, Lines& lines);
    void PresentVeillee(std::string_view summary, std::string_view milestone);
    void LeaveVeillee();
    void QuitNight();

    // RankedRuns.cpp: the night of the day and the seven nights of the week.
    const Village::VillageDefinition& DailyVillage(Core::LocalTime date) const;
    const Village::VillageDefinition& WeeklyVillage(Core::LocalTime date) const;
    void StartDaily();
    void FinishDaily(const Run::NightResult& result);
    std::string WeeklyDetail(Core::LocalTime now) const;
    int RewardedNights(Core::LocalTime date) const;
    void ShowWeekly();
    void StartWeekly();
    void ContinueWeekly(const Run::NightResult& result);
    std::optional<std::string> NextOffering(int nightsHeld) const;
    void ConfirmStopWeekly();
    void FinishWeekly();
    Actions RankedResultActions(UI::RankedBoard board);

    // Teaching.cpp: the practice night and the one-time tips.
    bool MustLearn() const { return !_profile.FirstRoundDone && _profile.TotalNightsSurvived == 0; }
    void BuildFirstRound();
    void BuildTips();
    void StartRound(Action then);
    void CompleteRound();
    void SkipRound();
    void CloseRound(bool learned);
    void ContinueAfterRound();
    void LeaveRound();
    void ReplayRound();
    void AdviseOn(const Enemies::EnemyBase& enemy);
    bool TakeTip(const Run::Training::NightTip& tip);
    std::string_view Advice(const Run::Training::NightTip& tip);

    // Clips.cpp: the film of a run's best trance.
    void BuildClips();
    void NewClipRun();
    void FilmNight();
    void StopFilming();
    bool HasClip() const;
    Lines WithClipTip(Lines lines);
    Actions WithShare(Actions actions);
    void ShareTrance();

    // Festivities.cpp: the show that ends the game.
    int VillagesAtPeace() const;
    bool FestivalAwaits() const;
    const Run::Cosmetics::CosmeticDefinition* FestivalGift() const;
    void OpenFestival();
    void GoToFestival();
    void PlayFestival(Action then);
    Festival::FestivalCast Cast() const;
    void PresentFestivalGifts();

    // Online.cpp: the account, the boards and the outside world.
    void BuildOnline();
    Engine::Task<> Connect();
    void TickOnline();
    void FlushOnline();
    Engine::Task<> SubmitScore(std::string board, int score);
    Engine::Task<> SubmitPendingScores();
    void ShowRanks(UI::RankedBoard board);
    Engine::Task<> LoadBoard();
    void Rename(int title, int place);
    Engine::Task<> SendName(int previousTitle, int previousPlace);
    void AddFriend(std::string_view typed);
    void RemoveFriend(std::string_view code);
    Engine::Task<> Recover(std::string typedCode);
    void ConfirmRecovery(const Run::Progress::PlayerProfile& restored);
    void AdoptProfile(Run::Progress::PlayerProfile restored);
    std::string Site() const;
    bool HasSite() const { return !Site().empty(); }
    void OpenSitePage(std::string_view page);
    void WriteToCreator();

    // Updates.cpp: from the news of a release to the system's installer.
    void BuildUpdates();
    bool UpdateIsRequired() const;
    bool CanInstallUpdate() const;
    Engine::Task<> CheckForUpdate();
    void PresentUpdate();
    void PresentUpdateStep(std::string_view title, const Lines& lines, UI::MessageAction action);
    void StartUpdate();
    Engine::Task<> DownloadUpdate();
    void InstallUpdate();
    void AskInstallPermission();
    void ResumeUpdate();
    void OpenReleasePage();

    const GameData& _data;
    Run::NightDirector& _director;
    Run::NightAnnouncer& _announcer;
    Feedback::SoundPlayer& _sound;
    Engine::Handle<Engine::Camera> _camera;

    GameState _state = GameState::Menu;
    std::shared_ptr<Run::Progress::IProfileStore> _store;
    Run::Progress::PlayerProfile _profile;
    std::optional<Run::Progress::Season> _season;
    Core::LocalTime _weeklyStart; // a weekly run counts for the week in which it began

    Engine::Handle<Run::Training::FirstRoundStage> _round;
    Action _afterRound;
    Engine::Handle<Festival::FestivalShow> _festival;

    std::unique_ptr<OnlineServices> _online;
    std::set<std::string> _settledScores; // accepted or refused by the server: not to be sent again
    std::string _publishedPage;           // of the latest release

    std::unique_ptr<UpdateServices> _updates;
    std::unique_ptr<Clips::TranceClipRecorder> _clips; // null on a device that cannot film

    std::unique_ptr<Interface> _ui; // null until the game has started
};

}
