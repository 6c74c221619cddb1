/*
 * Leads a season from the choice of a village to its last night. PlayVillage and PlayNight check
 * that the night is open, then resume the saved season or start another; BeginCurrentNight gives
 * the night to _director, and HandleNightEnded receives its result, pays it and passes it on by
 * kind of season. After a night held, the Veillee offers Bo, and ChooseBo starts the next night.
 * _season is the run in memory and _profile.CurrentSeason its saved copy, so the order in which
 * the two change decides what a restart finds.
 */
#include "Engine/Base/Text.h"
#include "Engine/Host/Host.h"
#include "Scripts/App/Flow/Interface.h"
#include "Scripts/App/Flow/OnlineServices.h"
#include "Scripts/App/GameFlow.h"
#include "Scripts/Run/Bo/BoDraft.h"
#include "Scripts/Run/Guardians/GuardianCollection.h"
#include "Scripts/Run/NightDirector.h"
#include "Scripts/Run/Progress/Calendars.h"
#include "Scripts/Run/Training/FirstRoundStage.h"
#include "Scripts/Run/Training/NightTips.h"
#include "Scripts/UI/Texts.h"

namespace Kovalune::App {

using Run::NightOutcome;
using Run::NightResult;
using Run::Progress::NightMilestone;
using Run::Progress::SavedSeason;
using UI::Texts::Count;
using Village::VillageDefinition;
namespace NightTips = Run::Training::NightTips;

namespace {

constexpr int BoChoices = 3;
// A first peace pays 150 + 25 × UnlockOrder: a village of order 2 gives 200 cowries.
constexpr std::int64_t CompletionRewardBase = 150;
constexpr std::int64_t CompletionRewardPerVillage = 25;
constexpr std::int64_t ReviveBaseCost = 60;
constexpr std::int64_t ReviveCostPerNight = 15;

// Night 4 costs 60 + 15 × 4 = 120 cowries. The sum is made in 64 bits, then brought back to an int
// by Saturate.
int ReviveCost(int night) {
    return Engine::Saturate(ReviveBaseCost + ReviveCostPerNight * night);
}

}

// The village of the saved season comes first, then the last one played. A key that the catalogue
// no longer knows, or a village still locked, falls back to the first village, which Start has
// checked to exist.
const VillageDefinition& GameFlow::ContinueVillage() const {
    const std::string& key = _profile.CurrentSeason.Exists() ? _profile.CurrentSeason.Village : _profile.LastVillage;
    const VillageDefinition* village = _data.Villages.Find(key);
    return village && _profile.IsVillageUnlocked(key) ? *village : *_data.Villages.First();
}

void GameFlow::PlayVillage(const VillageDefinition& village) {
    if (!_profile.IsVillageUnlocked(village.FrenchName))
        return;
    // Without a saved season here, the choice goes through PlayNight, which asks first if a season
    // elsewhere would be lost. PlayNight only comes back to this method when the saved season is
    // in this village, so the two cannot call each other forever.
    if (!_profile.CurrentSeason.IsIn(village.FrenchName)) {
        PlayNight(village, _profile.ProgressOf(village.FrenchName).ReachedNight(village.NightsToComplete));
        return;
    }

    // The save holds Bo by id; the lookup turns them back into catalogue entries.
    _season = Run::Progress::Season::Restore(_profile.CurrentSeason, village,
                                             [this](std::string_view id) { return _data.Bo.Find(id); });
    NewClipRun();
    // A season saved between two nights returns to its Veillee, so that the Bo still owed is not
    // skipped.
    if (_season->AwaitingBo())
        PresentVeillee(fmt::format("{}, avant la nuit {}", village.LocalName, _season->Night()), "");
    else
        BeginCurrentNight();
}

// A locked village or a night not yet open is ignored. Otherwise there are three cases: no saved
// season starts one, a saved season at this very night is resumed with its Bo, and any other saved
// season needs the player's consent.
void GameFlow::PlayNight(const VillageDefinition& village, int night) {
    if (!_profile.IsVillageUnlocked(village.FrenchName) ||
        !_profile.ProgressOf(village.FrenchName).IsNightOpen(night, village.NightsToComplete))
        return;

    const SavedSeason& saved = _profile.CurrentSeason;
    if (!saved.Exists())
        StartSeason(village, night);
    else if (saved.IsIn(village.FrenchName) && saved.Night == night)
        PlayVillage(village);
    else
        ConfirmNewSeason(village, night, saved);
}

// Nothing is lost before the player agrees: the saved season is only replaced once StartSeason
// reaches KeepSeason. The button keeps a reference to the village, which must therefore outlive
// the dialog, as a catalogue entry does.
void GameFlow::ConfirmNewSeason(const VillageDefinition& village, int night, const SavedSeason& saved) {
    Present(fmt::format("Veiller la nuit {} ?", night), village.LocalName + " t'attend.",
            {fmt::format("Ta saison à {} ({}) sera perdue.", VillageName(saved.Village),
                         UI::Texts::SeasonPoint(saved.Night, static_cast<int>(saved.Bo.size())))},
            {{fmt::format("Veiller la nuit {}", night), [this, &village, night] { StartSeason(village, night); }, true},
             Secondary("Garder ma saison", &GameFlow::ShowMap)});
}

void GameFlow::StartSeason(const VillageDefinition& village, int night) {
    const auto milliseconds = Host().UtcNow().time_since_epoch() / std::chrono::milliseconds(1);
    // The seed keeps the low 32 bits of the clock in milliseconds. It wraps about every 50 days,
    // which does not matter for a seed.
    _season.emplace(village, night, static_cast<std::int32_t>(milliseconds), Run::Progress::SeasonKind::Village);
    NewClipRun();
    // Changed before BeginCurrentNight, whose first step saves, so that the count and the village
    // are written together with the new season.
    _profile.TotalSeasons = Engine::SaturatingAdd(_profile.TotalSeasons, 1);
    _profile.LastVillage = village.FrenchName;
    BeginCurrentNight();
}

// The profile is saved even when this kind of season is not kept, because callers count on it to
// write their other changes, such as the price of a revive.
void GameFlow::KeepSeason() {
    if (_season->IsKept())
        _profile.KeepSeason(_season->ToSave());
    Save();
}

void GameFlow::BeginCurrentNight() {
    KeepSeason();
    // The lesson comes back to this method when it is over, so MustLearn must be false by then or
    // the round would start again.
    if (MustLearn()) {
        StartRound([this] { BeginCurrentNight(); });
        return;
    }

    ShowOnly(nullptr);
    Enter(GameState::Night);
    // The weekly rule is read at _weeklyStart, not now, so a reset during the run does not change
    // the rule between two nights.
    Guardian::GuardianTraits traits = SelectedGuardian().Traits;
    if (_season->IsWeekly())
        traits = Guardian::GuardianTraits::Combine(traits, Run::Progress::WeeklyNights::Rule(_weeklyStart).Traits);
    _director.BeginNight({&_season->Village(), _season->Night(), _season->NightSeed(), _season->Loadout(), traits});
    FilmNight();
}

void GameFlow::HandleNightEnded(const NightResult& result) {
    // The first round plays on the same director, possibly while a season waits in _season.
    // Without this test, the end of the lesson would be counted as a night of that season.
    if (!_season || _director.IsPractice())
        return;
    Enter(GameState::BetweenNights);
    _ui->Tip.Hide();
    StopFilming();

    // An abandoned night pays and records nothing. A weekly run still closes with the nights held
    // before it, whereas a village season keeps its saved copy for later.
    if (result.Outcome() == NightOutcome::Abandoned) {
        if (_season->IsWeekly())
            FinishWeekly();
        else
            DropSeason();
        return;
    }

    // Only in memory for now: each of the three branches below saves, together with its own
    // changes.
    _profile.Earn(result.Cowries());
    _profile.TotalPerfectSpins = Engine::SaturatingAdd(_profile.TotalPerfectSpins, result.PerfectSpins());
    // Comes before the split by kind, since the weekly score and the closing dialogs read their
    // totals from the season.
    _season->RecordNight(result.Survived(), result.Cowries(), result.PerfectSpins());
    // Reported while Night() is still the night just played: Advance moves it on, and FinishDaily
    // clears the season.
    _online->Telemetry.RecordNight(Engine::Text::ToLower(Engine::NameOf(_season->Kind())),
                                   _season->Village().FrenchName, _season->Night(), _profile.SelectedGuardian,
                                   static_cast<int>(_season->Bo().size()), result);

    if (_season->IsWeekly())
        ContinueWeekly(result);
    else if (_season->IsDaily())
        FinishDaily(result);
    else
        ContinueSeason(result);
}

/// Whatever follows the night is written with its cowries, in one save, so that no crash can pay a night twice.
void GameFlow::ContinueSeason(const NightResult& result) {
    const VillageDefinition& village = _season->Village();
    // Copied before Advance, as the summary names the night held and the milestone the one after
    // it.
    const int night = _season->Night();
    const NightMilestone milestone =
        _profile.RecordNight(village.FrenchName, night, result.Survived(), village.NightsToComplete);

    if (!result.Survived()) {
        // Only the saved copy goes. _season stays behind the dialog, and Revive writes it back
        // through KeepSeason.
        _profile.ForgetSeason();
        Save();
        PresentDefeat(result);
    } else if (_season->IsFinalNight()) {
        // Not saved here: PresentPeace does it once the reward has been added.
        _profile.ForgetSeason();
        PresentPeace(milestone == NightMilestone::VillageCompleted);
    } else {
        // Advance comes first, so that the saved season already stands at the next night and a
        // restart cannot replay the one just paid.
        _season->Advance();
        KeepSeason();
        PresentVeillee(fmt::format("Nuit {} tenue : {} sur {}, {}", night,
                                   Count(result.HousesStanding(), "maison", "maisons"), result.HousesTotal(),
                                   Count(result.Cowries(), "cauri", "cauris")),
                       milestone == NightMilestone::NightOpened
                           ? fmt::format("Nuit {} ouverte : tu pourras toujours y revenir", _season->Night())
                           : "");
    }
}

void GameFlow::PresentDefeat(const NightResult& result) {
    Lines lines{
        fmt::format("{}, nuit {}", _season->Village().LocalName, _season->Night()),
        Count(result.EnemiesDispelled(), "azé dissipé", "azé dissipés") + ", " +
            Count(result.PerfectSpins(), "tour parfait", "tours parfaits"),
        Count(result.Cowries(), "cauri gagné", "cauris gagnés"),
    };
    Actions actions;

    // The night's cowries are already in the purse, so they help to pay. With a price of 120 and
    // 100 in hand, the dialog says that 20 are missing; once the revive is used, it is not
    // mentioned at all.
    const int price = ReviveCost(_season->Night());
    if (!_season->ReviveUsed() && _profile.Cowries < price) {
        lines.push_back(fmt::format("Second souffle : {} cauris, il t'en manque {}", price,
                                    std::int64_t{price} - _profile.Cowries));
    } else if (!_season->ReviveUsed()) {
        // The tip is only spent when the offer can be accepted.
        if (TakeTip(NightTips::SecondBreath))
            lines.emplace_back(NightTips::SecondBreath.Text);
        actions.push_back(Primary(fmt::format("Second souffle ({} cauris)", price), &GameFlow::Revive));
    }
    actions.push_back(_season->IsWeekly() ? Secondary("Terminer les sept nuits", &GameFlow::FinishWeekly)
                                          : Secondary("Terminer la saison", &GameFlow::EndSeason));
    // The main button is the revive when it is offered, otherwise the ending. One ending is pushed
    // in either case, so front() has an element.
    actions.front().Primary = true;

    const bool fallen = result.Outcome() == NightOutcome::Fallen;
    Present(fallen ? "Personne n'est dedans" : "Le village s'est tu",
            fallen ? "La paille est tombée." : "Toutes les maisons ont été prises.", WithClipTip(lines),
            WithShare(actions));
}

void GameFlow::Revive() {
    // The tests run from left to right, so that cowries are only taken when there is a season
    // whose revive is unused. The same night then begins again, without Advance.
    if (_season && !_season->ReviveUsed() && _profile.TrySpend(ReviveCost(_season->Night()))) {
        _season->UseRevive();
        BeginCurrentNight(); // which saves the payment together with the season
    } else if (_season && _season->IsWeekly()) {
        FinishWeekly();
    } else {
        EndSeason();
    }
}

void GameFlow::EndSeason() {
    // Moved into a local, which the dialog still reads, while _season is already empty for
    // whatever the player opens next.
    const std::optional<Run::Progress::Season> season = std::exchange(_season, std::nullopt);
    Save();
    if (!season) {
        GoHome();
        return;
    }

    const VillageDefinition& village = season->Village();
    Present("Fin de la saison", village.LocalName + " garde ses lampes pour une autre nuit.",
            {
                Count(season->NightsSurvived(), "nuit tenue", "nuits tenues"),
                Count(season->PerfectSpins(), "tour parfait", "tours parfaits"),
                fmt::format("{}, {} en tout", Count(season->CowriesEarned(), "cauri gagné", "cauris gagnés"),
                            _profile.Cowries),
                fmt::format("Tu reprendras à la nuit {}",
                            _profile.NextNightIn(village.FrenchName, village.NightsToComplete)),
            },
            {Primary("Les villages", &GameFlow::ShowMap), Secondary("Accueil", &GameFlow::GoHome)});
}

/// Only from memory: what the profile keeps of a village season stays there.
void GameFlow::DropSeason() {
    _season.reset();
    GoHome();
}

void GameFlow::PresentPeace(bool firstTime) {
    const VillageDefinition& village = _season->Village();
    Lines lines{
        Count(_season->NightsSurvived(), "nuit tenue", "nuits tenues") + " cette saison",
        Count(_season->CowriesEarned(), "cauri gagné", "cauris gagnés"),
    };
    // Comes before Save, so that the end of the season, the offering and the new village are
    // written at once.
    if (firstTime)
        RewardFirstPeace(village, lines);
    Save();

    const auto leave = [this] {
        _season.reset();
        ShowMap();
    };
    Present(village.LocalName + " est en paix", "Le coq a chanté sur la dernière nuit.", WithClipTip(lines),
            WithShare({FestivalAwaits() ? Primary("La grande sortie des masques", &GameFlow::OpenFestival)
                                        : UI::MessageAction{"Voir les villages", leave, true}}));
}

void GameFlow::RewardFirstPeace(const VillageDefinition& village, Lines& lines) {
    const int offering = Engine::Saturate(CompletionRewardBase + CompletionRewardPerVillage * village.UnlockOrder);
    _profile.Earn(offering);
    lines.push_back(fmt::format("Offrande du village : {} cauris", offering));
    lines.push_back(fmt::format("{} sur {}", Count(VillagesAtPeace(), "village en paix", "villages en paix"),
                                _data.Villages.Villages().size()));

    // There is no next village after the last one, and one that is already open must not move
    // LastVillage.
    const VillageDefinition* next = _data.Villages.Next(village);
    if (next && !_profile.IsVillageUnlocked(next->FrenchName)) {
        _profile.UnlockVillage(next->FrenchName);
        // The saved season has been forgotten by now, so ContinueVillage falls back to this key
        // and proposes the village just opened.
        _profile.LastVillage = next->FrenchName;
        lines.push_back("La route s'ouvre vers " + UI::Texts::BothNames(next->LocalName, next->FrenchName));
    }
    for (const auto* guardian :
         Run::Guardians::GuardianCollection::WelcomeRewards(_profile, _data.Guardians, village.FrenchName))
        lines.push_back("Nouveau dans ta confrérie : " + guardian->FullName());
}

// Sets the state itself, because PlayVillage also comes here directly, with no night ended before.
void GameFlow::PresentVeillee(std::string_view summary, std::string_view milestone) {
    Enter(GameState::BetweenNights);
    const auto choices = Run::Bo::BoDraft::Draw(_data.Bo.All(), _profile.UnlockedBo, _season->TakenBoIds(), BoChoices,
                                                _season->DraftSeed());
    _ui->Veillee.Present(summary, milestone, Advice(NightTips::Veillee), choices, _season->Bo());
    ShowOnly(&_ui->Veillee);
}

void GameFlow::ChooseBo(const Run::Bo::BoDefinition* bo) {
    if (!_season)
        return;
    // BeginCurrentNight saves before the night starts, so a season resumed after a crash still has
    // this Bo.
    _season->Pick(bo);
    BeginCurrentNight();
}

// A weekly run lives in memory only and would end here, hence the question. A village season was
// saved before its Veillee and can simply be left.
void GameFlow::LeaveVeillee() {
    if (_season && _season->IsWeekly())
        ConfirmStopWeekly();
    else
        DropSeason();
}

void GameFlow::QuitNight() {
    // Time must run again and the state return to Night before anything ends, as this is called
    // from the pause dialog. Abandon then reports to HandleNightEnded, while a lesson has its own
    // way out.
    Resume();
    if (_round->IsRunning())
        LeaveRound();
    else
        _director.Abandon();
}

}
