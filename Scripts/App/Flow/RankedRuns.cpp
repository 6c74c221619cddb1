/*
 * Plays the two ranked modes, one night a day and seven nights a week, whose village and seed come
 * from the calendar. Each start puts a new run in _season and hands it to BeginCurrentNight;
 * HandleNightEnded then brings the result to FinishDaily or ContinueWeekly. The weekly run goes on
 * from Veillee to Veillee until FinishWeekly records it, pays the offerings and submits the score.
 * _weeklyStart, set once at the start, ties the later steps of that run to the week in which it
 * began.
 */
#include "Scripts/App/Flow/Interface.h"
#include "Scripts/App/GameFlow.h"
#include "Scripts/Run/Progress/Calendars.h"
#include "Scripts/UI/Texts.h"

namespace Kovalune::App {

using Core::LocalTime;
using Run::Progress::SeasonKind;
using UI::RankedBoard;
using UI::Texts::Count;
using Village::VillageDefinition;
namespace DailyNight = Run::Progress::DailyNight;
namespace WeeklyNights = Run::Progress::WeeklyNights;

namespace {

// A tier is marked as received when its nights are at or under the paid count: with 3 paid nights,
// a tier at 3 is marked and one at 5 is not.
std::string Offerings(int rewardedNights) {
    std::vector<std::string> tiers;
    for (const auto& [nights, cowries] : WeeklyNights::Rewards)
        tiers.push_back(
            fmt::format("{} cauris à {} nuits{}", cowries, nights, nights <= rewardedNights ? ", reçue" : ""));
    return fmt::format("Offrandes : {}.", fmt::join(tiers, " ; "));
}

std::string NextWeek(LocalTime now) {
    // Rounds up to whole days: 30 hours left make 2 and read "dans 2 jours", while 24 hours or
    // less read "demain".
    const auto days = std::chrono::ceil<std::chrono::days>(WeeklyNights::NextReset(now) - now).count();
    return fmt::format("Nouveau village et nouvelle règle {}.",
                       days < 2 ? "demain" : fmt::format("dans {} jours", days));
}

std::string NightsHeld(int nights) {
    return fmt::format("{} sur {}", Count(nights, "nuit tenue", "nuits tenues"), WeeklyNights::Nights);
}

}

// The index depends on the catalogue's size as well as on the date, and the catalogue must not be
// empty, which Start has checked.
const VillageDefinition& GameFlow::DailyVillage(LocalTime date) const {
    const auto& villages = _data.Villages.Villages();
    return villages[DailyNight::VillageIndex(date, static_cast<int>(villages.size()))];
}

const VillageDefinition& GameFlow::WeeklyVillage(LocalTime date) const {
    const auto& villages = _data.Villages.Villages();
    return villages[WeeklyNights::VillageIndex(date, static_cast<int>(villages.size()))];
}

void GameFlow::StartDaily() {
    // One reading of the clock serves the key, the village and the seed, so that midnight cannot
    // fall between them.
    const LocalTime now = Now();
    if (_profile.HasPlayedDaily(DailyNight::Key(now))) {
        Present("Nuit du jour", "Tu as déjà veillé cette nuit.",
                {fmt::format("Ton score : {} cauris", _profile.Daily.Score),
                 fmt::format("Ton record : {} cauris", _profile.Daily.BestEver), "Une nouvelle nuit t'attend demain."},
                {Primary("Retour", &GameFlow::GoHome)});
        return;
    }
    _season.emplace(DailyVillage(now), DailyNight::NightNumber, DailyNight::Seed(now), SeasonKind::Daily);
    NewClipRun();
    BeginCurrentNight();
}

/// The night counts for the day on which it ends, also when it began before midnight.
void GameFlow::FinishDaily(const Run::NightResult& result) {
    const LocalTime now = Now();
    // Recorded before the dialog reads BestEver, so that the record shown takes this night into
    // account.
    _profile.RecordDaily(DailyNight::Key(now), result.Cowries());
    Save();
    SubmitScore(DailyNight::BoardKey(now), result.Cowries());

    // Still read after the reset, so the reference must lead to the catalogue's village and not to
    // something the season owns.
    const VillageDefinition& village = _season->Village();
    _season.reset();
    Present(result.Survived() ? "Le coq a chanté" : "Personne n'est dedans", "Nuit du jour à " + village.LocalName,
            {fmt::format("Score : {} cauris", result.Cowries()),
             fmt::format("Record : {} cauris", _profile.Daily.BestEver), "Reviens demain pour une nouvelle nuit."},
            RankedResultActions(RankedBoard::Daily));
}

std::string GameFlow::WeeklyDetail(LocalTime now) const {
    // The score carries the number of nights, which NightsIn reads back; with no score yet, the
    // rule's title is shown instead.
    const int best = _profile.WeeklyBest(WeeklyNights::Key(now));
    return best > 0 ? "Record : " + Count(WeeklyNights::NightsIn(best), "nuit", "nuits")
                    : std::string(WeeklyNights::Rule(now).Title);
}

// The paid count belongs to one week: when the profile still holds another week's record, nothing
// has been paid for this one.
int GameFlow::RewardedNights(LocalTime date) const {
    return _profile.Weekly.Week == WeeklyNights::Key(date) ? _profile.Weekly.RewardedNights : 0;
}

void GameFlow::ShowWeekly() {
    const LocalTime now = Now();
    const VillageDefinition& village = WeeklyVillage(now);
    const Run::Progress::WeeklyRule& rule = WeeklyNights::Rule(now);
    const int best = _profile.WeeklyBest(WeeklyNights::Key(now));
    Present("Les sept nuits", UI::Texts::BothNames(village.LocalName, village.FrenchName),
            {
                fmt::format("{}. {}", rule.Title, rule.Description),
                best > 0 ? "Ton record de la semaine : " + UI::Texts::WeeklyScore(best)
                         : "Sept nuits d'affilée, avec veillées et talismans, autant de fois que tu veux.",
                Offerings(RewardedNights(now)),
                NextWeek(now),
            },
            {
                Primary(best > 0 ? "Retenter les sept nuits" : "Veiller les sept nuits", &GameFlow::StartWeekly),
                {"Le classement", [this] { ShowRanks(RankedBoard::Weekly); }},
                Secondary("Retour", &GameFlow::GoHome),
            });
}

void GameFlow::StartWeekly() {
    // Must come before the season, which is built from it. A run that lasts past the weekly reset
    // keeps this date, and with it its rule, key and board.
    _weeklyStart = Now();
    _season.emplace(WeeklyVillage(_weeklyStart), 1, WeeklyNights::Seed(_weeklyStart), SeasonKind::Weekly);
    NewClipRun();
    BeginCurrentNight();
}

/// The run itself lives in memory only, and counts for the week once it is finished. What the night has just
/// credited to the profile is saved at once, so that a kill on the dialog that follows loses none of it.
void GameFlow::ContinueWeekly(const Run::NightResult& result) {
    Save();
    if (!result.Survived()) {
        // The season stays in memory here, as the dialog may lead to Revive or to FinishWeekly,
        // and both need it.
        PresentDefeat(result);
    } else if (_season->IsFinalNight()) {
        FinishWeekly();
    } else {
        // Built before Advance, after which Night() names the next night.
        const std::string summary = fmt::format("Nuit {} sur {} tenue : {}", _season->Night(), WeeklyNights::Nights,
                                                Count(result.Cowries(), "cauri", "cauris"));
        _season->Advance();
        PresentVeillee(
            summary,
            NextOffering(_season->NightsSurvived()).value_or(std::string(WeeklyNights::Rule(_weeklyStart).Title)));
    }
}

// Picks the first tier above both the nights already paid this week and those held in this run, so
// Rewards must rise in nights for it to be the nearest. With 3 paid and 1 held, a tier at 5 asks
// for 5 - 1 = 4 more nights.
std::optional<std::string> GameFlow::NextOffering(int nightsHeld) const {
    for (const auto& [nights, cowries] : WeeklyNights::Rewards)
        if (nights > std::max(RewardedNights(_weeklyStart), nightsHeld))
            return fmt::format("Encore {} pour l'offrande de {} cauris", Count(nights - nightsHeld, "nuit", "nuits"),
                               cowries);
    // No tier is left to win; ContinueWeekly then shows the rule's title.
    return std::nullopt;
}

void GameFlow::ConfirmStopWeekly() {
    Present("Arrêter les sept nuits ?", NightsHeld(_season->NightsSurvived()),
            {"Elles comptent pour le classement et les offrandes, mais cette tentative s'arrête là."},
            {Primary("Arrêter", &GameFlow::FinishWeekly), {"Continuer", [this] { ShowOnly(&_ui->Veillee); }}});
}

void GameFlow::FinishWeekly() {
    // Taking the season out first means that a second call finds none and goes home, without
    // recording or submitting again.
    const std::optional<Run::Progress::Season> season = std::exchange(_season, std::nullopt);
    if (!season) {
        GoHome();
        return;
    }

    const std::string week = WeeklyNights::Key(_weeklyStart);
    const int nights = season->NightsSurvived();
    const int score = WeeklyNights::Score(nights, season->CowriesEarned());
    // Read before RecordWeekly, which may raise it; otherwise the new score would be compared with
    // itself.
    const int previousBest = _profile.WeeklyBest(week);
    const int paid = _profile.RecordWeekly(week, nights, score, WeeklyNights::Rewards);
    Save();
    SubmitScore(WeeklyNights::BoardKey(_weeklyStart), score);

    Lines lines{NightsHeld(nights) + ", " + Count(season->CowriesEarned(), "cauri gagné", "cauris gagnés")};
    if (paid > 0)
        lines.push_back(fmt::format("Offrande de la semaine : {} cauris", paid));
    // An equal score is not a new record.
    lines.push_back(previousBest < score ? "Nouveau record de la semaine"
                                         : "Ton record : " + UI::Texts::WeeklyScore(previousBest));
    Present(nights >= WeeklyNights::Nights ? "Les sept nuits sont tenues" : "Fin des sept nuits",
            fmt::format("{}, {}", season->Village().LocalName, WeeklyNights::Rule(_weeklyStart).Title), lines,
            RankedResultActions(RankedBoard::Weekly));
}

/// The ranks open on today's board, as from the home screen.
GameFlow::Actions GameFlow::RankedResultActions(RankedBoard board) {
    return WithShare(
        {{"Le classement", [this, board] { ShowRanks(board); }, true}, Secondary("Accueil", &GameFlow::GoHome)});
}

}
