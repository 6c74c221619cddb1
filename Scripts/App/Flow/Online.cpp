/*
 * Links the game with its server: account, scores, boards, names, friends and the recovery of a
 * saved game. The tasks wait for answers while the player goes on, so they keep the player's id,
 * the board or the name they started with and compare it before acting on a late answer. Connect
 * sets the order: the account comes first, then the scores that need it. BuildOnline must have run
 * before anything that uses _online.
 */
#include "Engine/Base/Text.h"
#include "Engine/Net/Address.h"
#include "Scripts/App/Flow/Interface.h"
#include "Scripts/App/Flow/OnlineServices.h"
#include "Scripts/App/GameFlow.h"
#include "Scripts/Run/Online/RecoveryCode.h"
#include "Scripts/Run/Online/SitePages.h"
#include "Scripts/Run/Online/VeilleurName.h"
#include "Scripts/Run/Progress/Calendars.h"
#include "Scripts/UI/Texts.h"

namespace Kovalune::App {

using Engine::Task;
using Online::ServerException;
using Run::Progress::OnlineAccount;
using Run::Progress::PlayerProfile;
using UI::RankedBoard;
namespace DailyNight = Run::Progress::DailyNight;
namespace RecoveryCode = Run::Online::RecoveryCode;
namespace SitePages = Run::Online::SitePages;
namespace WeeklyNights = Run::Progress::WeeklyNights;

namespace {

std::string NameOf(const OnlineAccount& account) {
    return Run::Online::VeilleurName::Compose(account.NameTitle, account.NamePlace);
}

std::string CountOf(const std::vector<std::string>& items, std::string_view singular, std::string_view plural) {
    return UI::Texts::Count(static_cast<int>(items.size()), singular, plural);
}

/// How the submission failed, if it did.
Task<std::optional<ServerException>> Submitting(Online::GameClient& game, const PlayerProfile& profile,
                                                std::string board, int score) {
    try {
        const Task<Run::Online::ScoreResponse> sending =
            game.Submit(profile.PlayerId, profile.Account.RecoveryCode, board, score);
        co_await sending;
    } catch (const ServerException& failure) {
        // Handed back as a value because C++ forbids co_await inside a catch block, and
        // SubmitScore has to wait for a reclaim after some failures.
        co_return failure;
    }
    co_return std::nullopt;
}

/// Follows the friend, or says why not.
std::string Follow(PlayerProfile& profile, const std::string& code) {
    // Expects a normalized code, as AddFriend gives it. The checks go from the code itself to the
    // list, and an empty answer means that the friend was added.
    if (!RecoveryCode::IsValid(code, RecoveryCode::FriendLength))
        return "Un code d'ami a six lettres ou chiffres.";
    if (code == profile.Account.FriendCode)
        return "C'est ton propre code : donne le à tes amis.";
    if (std::ranges::count(profile.Friends, code) > 0)
        return "Tu suis déjà ce veilleur.";
    // A code already followed was caught above, so a refusal here is told as a full list.
    if (!profile.AddFriend(code))
        return fmt::format("Tu suis déjà {} veilleurs : retire d'abord un ami de la liste.", PlayerProfile::MaxFriends);
    return {};
}

}

void GameFlow::BuildOnline() {
    _online = std::make_unique<OnlineServices>(Scene(), _data.Online, _profile, [this] { return WriteProfile(); });
}

Task<> GameFlow::Connect() {
    // SubmitScore does nothing for an account that is not registered, so the account must come
    // first.
    co_await _online->Cloud.EnsureAccount();
    co_await SubmitPendingScores();
}

void GameFlow::TickOnline() {
    if (_online->Cloud.IsDue())
        _online->Cloud.Push(false);
    _online->Telemetry.Tick();
}

// Unlike TickOnline, this pushes without asking whether a push is due.
void GameFlow::FlushOnline() {
    _online->Cloud.Push(true);
    _online->Telemetry.Persist();
}

Task<> GameFlow::SubmitScore(std::string board, int score) {
    // With the player's id, as another game may be taken over while this one runs.
    const std::string playerId = _profile.PlayerId;
    // For player "abc", board "x" and score 120 the entry is "abc x=120". The same score is not
    // sent again once settled, while another score on that board makes a new entry and goes out.
    const std::string entry = fmt::format("{} {}={}", playerId, board, score);
    if (!_profile.Account.Registered || !_online->Game.IsAvailable() || _settledScores.contains(entry))
        co_return;
    const Task<std::optional<ServerException>> first = Submitting(_online->Game, _profile, board, score);
    std::optional<ServerException> failure = co_await first;
    // A server that has lost the account turns its scores down too, until it is registered again.
    if (failure && Online::CloudSave::RefusesAccount(*failure)) {
        const Task<bool> reclaiming = _online->Cloud.Reclaim();
        const bool held = co_await reclaiming;
        // The game may have been replaced during the reclaim. Without this check the old score
        // would be sent under the new player's id.
        if (held && _profile.PlayerId == playerId) {
            const Task<std::optional<ServerException>> again = Submitting(_online->Game, _profile, board, score);
            failure = co_await again;
        }
    }
    // Settled means accepted or turned down by the server. A score that failed offline stays open,
    // so the next Connect tries it again.
    if (!failure || !failure->IsOffline())
        _settledScores.insert(entry);
    if (failure)
        Engine::Log::Warning("[Classement] {}", failure->what());
}

/// Only today's score and this week's best: what an earlier day or week left unsettled stays unsent.
Task<> GameFlow::SubmitPendingScores() {
    // Read once: the first submission may end after midnight, and the weekly key and board must
    // still belong to the same moment.
    const Core::LocalTime now = Now();
    if (_profile.HasPlayedDaily(DailyNight::Key(now)))
        co_await SubmitScore(DailyNight::BoardKey(now), _profile.Daily.Score);
    // A best of zero counts as nothing to send.
    if (const int best = _profile.WeeklyBest(WeeklyNights::Key(now)); best > 0)
        co_await SubmitScore(WeeklyNights::BoardKey(now), best);
}

void GameFlow::ShowRanks(RankedBoard board) {
    Enter(GameState::Menu);
    // Opened and shown before loading, because LoadBoard asks the page which board it is on and
    // drops the answer if the page is not visible.
    _ui->Ranks.Open(board, _profile);
    ShowOnly(&_ui->Ranks);
    LoadBoard();
}

Task<> GameFlow::LoadBoard() {
    UI::RanksScreen& ranks = _ui->Ranks;
    // Kept from the start, as the player may switch boards while the answer is on its way.
    const RankedBoard board = ranks.Board();
    const bool weekly = board == RankedBoard::Weekly;
    const Core::LocalTime now = Now();
    const std::chrono::year_month_day date(std::chrono::floor<std::chrono::days>(now));
    // The third of July gives "Nuit du 03/07 à " and the village of the day.
    ranks.SetCaption(
        weekly ? fmt::format("Sept nuits à {}, {}", WeeklyVillage(now).LocalName, WeeklyNights::Rule(now).Title)
               : fmt::format("Nuit du {:02}/{:02} à {}", static_cast<unsigned>(date.day()),
                             static_cast<unsigned>(date.month()), DailyVillage(now).LocalName));
    ranks.ShowLoading();
    if (!_online->Game.IsAvailable()) {
        ranks.ShowProblem("Les classements ne sont pas disponibles dans cette version.");
        co_return;
    }

    const std::string asker = _profile.PlayerId;
    // An answer is dropped when the page has been left, the other board chosen or the game
    // replaced meanwhile, so a slow reply cannot cover a newer one.
    const auto isStillWanted = [&] {
        return ranks.IsVisible() && ranks.Board() == board && _profile.PlayerId == asker;
    };
    try {
        // The player's own scores go first, so that the board has them.
        co_await Connect();
        const std::string key = weekly ? WeeklyNights::BoardKey(now) : DailyNight::BoardKey(now);
        // Read after Connect, so that a registration made there counts. An unregistered player
        // asks with an empty id.
        const std::string playerId = _profile.Account.Registered ? _profile.PlayerId : "";
        const Run::Online::BoardResponse response = co_await _online->Game.Board(key, playerId, _profile.Friends);
        if (isStillWanted())
            ranks.ShowBoard(response);
    } catch (const ServerException& failure) {
        if (isStillWanted())
            ranks.ShowProblem(failure.what());
    }
}

void GameFlow::Rename(int title, int place) {
    // The new name is stored and saved at once, before the server has agreed. The old one is kept
    // so that SendName can put it back.
    const int previousTitle = std::exchange(_profile.Account.NameTitle, title);
    const int previousPlace = std::exchange(_profile.Account.NamePlace, place);
    Save();
    if (_profile.Account.Registered)
        SendName(previousTitle, previousPlace);
}

Task<> GameFlow::SendName(int previousTitle, int previousPlace) {
    // Copies, because the profile may change or be replaced before the answer comes.
    const std::string sender = _profile.PlayerId;
    const OnlineAccount sent = _profile.Account;
    try {
        co_await _online->Game.Rename(sender, sent.RecoveryCode, sent.NameTitle, sent.NamePlace);
        co_await LoadBoard();
    } catch (const ServerException& failure) {
        // Another game has been taken over since; its name has nothing to do with this failure.
        if (_profile.PlayerId != sender)
            co_return;
        OnlineAccount& account = _profile.Account;
        // Puts the old name back only while the refused one is still in place. If title 1 became 2
        // and the player picked 3 before 2 was refused, 3 stays.
        if (account.NameTitle == sent.NameTitle && account.NamePlace == sent.NamePlace) {
            account.NameTitle = previousTitle;
            account.NamePlace = previousPlace;
            Save();
        }
        _ui->Ranks.ShowProblem(failure.what());
    }
}

void GameFlow::AddFriend(std::string_view typed) {
    // Normalized first, as Follow compares the code with the stored ones exactly.
    const std::string problem = Follow(_profile, RecoveryCode::Normalize(typed));
    _ui->Ranks.ShowFriendProblem(problem);
    if (problem.empty()) {
        Save();
        LoadBoard();
    }
}

void GameFlow::RemoveFriend(std::string_view code) {
    if (_profile.RemoveFriend(code)) {
        Save();
        _ui->Ranks.Refresh();
    }
}

/// The answer may take twenty seconds, and is given on whatever page the player has gone to meanwhile.
Task<> GameFlow::Recover(std::string typedCode) {
    _ui->Settings.ShowCloudStatus("Recherche de la partie...");
    try {
        // The fetched game is held apart. It replaces the current one only when the player
        // confirms and AdoptProfile runs.
        const PlayerProfile restored = co_await _online->Cloud.Restore(typedCode);
        ConfirmRecovery(restored);
    } catch (const ServerException& failure) {
        ShowNotice("Reprise impossible", failure.what());
    }
}

void GameFlow::ConfirmRecovery(const PlayerProfile& restored) {
    // The same id means that this very game is already here, so there is nothing to replace.
    if (restored.PlayerId == _profile.PlayerId) {
        ShowNotice("Déjà là", "Ce code est celui de la partie de ce téléphone.");
        return;
    }
    // Not over a night or the festival either: taking the other game there would drop the night's season.
    if (IsPlaying())
        return;
    // The button keeps its own copy of the restored game, since the one referred to here ends with
    // Recover, long before the player answers.
    Present("Reprendre cette partie ?", NameOf(restored.Account),
            {
                UI::Texts::Count(restored.Cowries, "cauri", "cauris") + ", " +
                    CountOf(restored.UnlockedVillages, "village ouvert", "villages ouverts"),
                CountOf(restored.OwnedGuardians, "Kovalune", "Kovalune") + " dans la confrérie",
                "La partie de ce téléphone sera remplacée par celle-ci.",
            },
            {{"Reprendre", [this, restored] { AdoptProfile(restored); }, true},
             Secondary("Annuler", &GameFlow::ShowSettings)});
}

void GameFlow::AdoptProfile(PlayerProfile restored) {
    // The season belongs to the game being replaced, so it goes first. The profile is then
    // completed before it is written, and applied last, so that sound, look and telemetry follow
    // the new player.
    _season.reset();
    _profile = std::move(restored);
    CompleteProfile();
    WriteProfile(); // the server already has this very game
    ApplySettings();
    ApplyLook();
    Present("Partie reprise", fmt::format("Bon retour, {}.", NameOf(_profile.Account)),
            {"Tes cauris, tes villages et ta confrérie sont de retour."}, {Primary("Continuer", &GameFlow::GoHome)});
}

std::string GameFlow::Site() const {
    return SitePages::Root(_data.Online.SiteUrl, _publishedPage);
}

void GameFlow::OpenSitePage(std::string_view page) {
    if (HasSite())
        Host().OpenAddress(SitePages::Page(Site(), page));
}

void GameFlow::WriteToCreator() {
    // Trimmed, so that an address made of blanks counts as none and nothing is opened.
    const std::string_view contact = Engine::Text::Trim(_data.Online.ContactEmail);
    if (contact.empty())
        return;
    const std::string subject =
        fmt::format("Kovalune {}, code joueur {}", Host().App().Version, _profile.SupportCode());
    // The subject holds spaces and a comma, so it is escaped to fit in an address.
    Host().OpenAddress(fmt::format("mailto:{}?subject={}", contact, Engine::Address::Escape(subject)));
}

}
