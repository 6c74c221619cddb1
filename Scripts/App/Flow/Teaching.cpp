/*
 * Teaches the game, through a first practice round and through tips that are each shown once.
 * StartRound plays the lesson on the same director as real nights and keeps in _afterRound what
 * must follow. Completing, skipping and leaving all pass through CloseRound, but only the first
 * two count as learned.
 */
#include "Engine/Scene/Object.h"
#include "Scripts/App/Flow/Interface.h"
#include "Scripts/App/GameFlow.h"
#include "Scripts/Enemies/EnemyBase.h"
#include "Scripts/Enemies/WaveDirector.h"
#include "Scripts/Feedback/SoundPlayer.h"
#include "Scripts/Guardian/GuardianVisual.h"
#include "Scripts/Run/NightDirector.h"
#include "Scripts/Run/Training/FirstRoundStage.h"
#include "Scripts/Run/Training/NightTips.h"

namespace Kovalune::App {

using Run::Training::NightTip;

void GameFlow::BuildFirstRound() {
    _round = Object().Add<Run::Training::FirstRoundStage>();
    _round->OnStepCompleted.Subscribe(*this, [this](Run::Training::RoundStep) {
        _sound.Play(Core::SoundId::Crowd, 0.6f);
        _sound.Play(Core::SoundId::PerfectChime, 0.7f);
    });
    _round->OnFinished.Subscribe(*this, &GameFlow::CompleteRound);
}

void GameFlow::StartRound(Action then) {
    _afterRound = std::move(then);
    ShowOnly(nullptr);
    Enter(GameState::Night);
    _round->Begin(_director, *_data.Villages.First());
    _director.GuardianVisual().SetShowBeatRing(true); // the lessons speak of it, whatever the setting
    _ui->Coach.Show();
}

void GameFlow::CompleteRound() {
    // Read before CloseRound sets the flag; otherwise the button would never offer the first
    // night.
    const bool wasDone = _profile.FirstRoundDone;
    CloseRound(true);
    Enter(GameState::BetweenNights);
    Present("Tu sais veiller", "Le village te confie ses lampes.",
            {"Reste en mouvement : immobile, le Kovalune s'endort.", "Une lampe éteinte, et la maison est à prendre.",
             "Tiens jusqu'au chant du coq."},
            {Primary(wasDone ? "Retour" : "Veiller ma première nuit", &GameFlow::ContinueAfterRound)});
}

void GameFlow::SkipRound() {
    // Called from the pause dialog, so time must run again first.
    Resume();
    CloseRound(true);
    ContinueAfterRound();
}

void GameFlow::CloseRound(bool learned) {
    _round->End();
    _ui->Coach.Hide();
    _director.Abandon();
    // Puts back the player's own choice for the beat ring, which StartRound had forced on.
    ApplySettings();
    if (learned) {
        _profile.FirstRoundDone = true;
        Save();
    }
}

void GameFlow::ContinueAfterRound() {
    // Emptied before the call, because the next step may start a round and store its own.
    if (const Action next = std::exchange(_afterRound, nullptr))
        next();
    else
        GoHome();
}

void GameFlow::LeaveRound() {
    // Not learned, so the profile's flag is left as it was.
    CloseRound(false);
    DropSeason();
}

void GameFlow::ReplayRound() {
    StartRound([this] { ReturnToLibrary(); });
}

void GameFlow::BuildTips() {
    _director.Waves().OnEnemySpawned.Subscribe(*this, &GameFlow::AdviseOn);
}

/// A tip is only spent when it can be shown: otherwise it waits for the next enemy of its kind.
void GameFlow::AdviseOn(const Enemies::EnemyBase& enemy) {
    const NightTip* tip = Run::Training::NightTips::For(enemy);
    // TakeTip stands last because it spends the tip and saves; a failed test before it leaves the
    // tip unspent.
    if (tip && _state == GameState::Night && !_ui->Tip.IsShown() && TakeTip(*tip))
        _ui->Tip.Show(*tip);
}

bool GameFlow::TakeTip(const NightTip& tip) {
    const bool isNew = _profile.TakeTip(tip.Id);
    if (isNew)
        Save();
    return isNew;
}

// Gives an empty text once the tip has been seen.
std::string_view GameFlow::Advice(const NightTip& tip) {
    return TakeTip(tip) ? tip.Text : std::string_view();
}

}
