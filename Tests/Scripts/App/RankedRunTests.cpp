/*
 * Plays the daily night and the weekly seven-night run through their button labels, then checks
 * the save, the screens and the leaderboards. Several tests set the UTC clock a few seconds before
 * a date changes, so that the play itself crosses midnight. The daily night belongs to the day on
 * which it ends, while a weekly run stays in the week in which it began. Two tests add a local
 * server, stop and start it to act out an outage, and then read its boards directly through
 * `BoardOf`.
 */
#include "Engine/Base/Json.h"
#include "Scripts/Guardian/GuardianController.h"
#include "Scripts/Run/NightDirector.h"
#include "Scripts/Run/Online/ServerRecords.h"
#include "Scripts/Run/Progress/Calendars.h"
#include "Tests/Support/Game/QuickGame.h"
#include "Tests/Support/LogWatch.h"
#include "Tests/Support/Server/LocalServer.h"
#include "Tests/Support/Server/PatientClient.h"

#include <httplib.h>

namespace Kovalune::App {
namespace {

using namespace std::chrono;
using testing::ElementsAre;
using Tests::QuickGame;
namespace DailyNight = Run::Progress::DailyNight;
namespace WeeklyNights = Run::Progress::WeeklyNights;

// The game starts on Wednesday 11 March 2026, in week 11.
constexpr year_month_day Today = 2026y / March / 11;
// The first day of week 12. Tests set the clock to two seconds before it, which is Sunday 15 March
// at 23:59:58 UTC.
constexpr year_month_day NextMonday = 2026y / March / 16;

/// The board as the server holds it, asked as a stranger would.
Run::Online::BoardResponse BoardOf(const Tests::LocalServer& server, const std::string& board) {
    httplib::Client client = Tests::PatientClient(server.Url());
    const httplib::Result reply =
        client.Post("/game/ranks/board", Engine::ToJson(Run::Online::BoardRequest{board}), "application/json");
    // A missing reply fails the test here, so the empty response returned below cannot pass for a
    // board that is really empty.
    EXPECT_TRUE(reply && reply->status == 200);
    return reply ? Engine::FromJson<Run::Online::BoardResponse>(reply->body) : Run::Online::BoardResponse{};
}

TEST(DailyNight, IsPlayedOnceADayAndCountsForTheDayOnWhichItEnds) {
    QuickGame game;
    // An ordinary season is left open on purpose: the daily nights that follow must leave it as it
    // is.
    game.Walk({"Veiller ce soir", "II", "Quitter la nuit"});
    const Run::Progress::SavedSeason kept = game.Saved().CurrentSeason;

    game.Walk({"Nuit du jour", "II", "Quitter la nuit", "Nuit du jour"}); // an abandoned one does not count
    // The seed comes from the date alone: its digits 20260311, XORed with 39595. A second try on
    // the same day therefore meets the same night.
    EXPECT_EQ(game.Flow().Season()->NightSeed(), 20260311 ^ (5 * 7919));
    const int score = game.HoldNight().Cowries();
    EXPECT_TRUE(game.Shows("Le coq a chanté", fmt::format("Score : {} cauris", score)));
    game.Reopen(false);
    EXPECT_TRUE(game.Shows(fmt::format("Fait : {} cauris", score)));
    game.Tap("Nuit du jour");
    EXPECT_TRUE(game.Shows("Tu as déjà veillé cette nuit."));

    // Thursday 12 March at 23:59:55. The five seconds played below carry the night into Friday,
    // hence the saved date 2026-03-13. Wednesday's score does not block this new night.
    game.Host().SetUtcNow(sys_days(Today) + days(2) - 5s);
    game.Walk({"Retour", "Nuit du jour"});
    game.Seconds(5);
    game.LoseVillage();
    EXPECT_TRUE(game.Shows("Personne n'est dedans", "Score : 0 cauris", fmt::format("Record : {} cauris", score)));
    EXPECT_THAT(game.Buttons(), ElementsAre("Le classement", "Accueil"));
    EXPECT_EQ(game.Saved().Daily.Date, "2026-03-13");
    // The lost night scored 0, so the purse still holds Wednesday's cowries alone.
    EXPECT_EQ(game.Saved().Cowries, score);
    EXPECT_EQ(game.Saved().CurrentSeason, kept);

    game.Tap("Le classement");
    EXPECT_TRUE(game.Shows("Nuit du 13/03 à", "Les classements ne sont pas disponibles dans cette version."));
    game.Press(Engine::Key::Back);
    EXPECT_TRUE(game.IsHome());
}

TEST(DailyNight, EndedAfterMidnightIsRankedOnTheNewDaysBoard) {
    Tests::LocalServer server;
    GameData data = Tests::QuietData();
    data.Online.FunctionsUrl = server.Url();
    QuickGame afi(QuickGame::Initiate(), data);
    QuickGame kossi(QuickGame::Initiate(), data);
    // Both accounts must be registered while the server is still up, since the outage comes later.
    for (QuickGame* game : {&afi, &kossi})
        game->Hurry([game] { return game->Player().Account.Registered; });

    // Wednesday's night ends on Thursday, while the server is away: its score waits, and goes to Thursday's board.
    afi.Host().SetUtcNow(sys_days(Today) + days(1) - 5s);
    afi.Tap("Nuit du jour");
    // Midnight passes while the server still answers, so only the end of the night falls within
    // the outage.
    afi.Seconds(5);
    server.Stop();
    const int score = afi.HoldNight().Cowries();
    server.Start();
    afi.Tap("Le classement");
    EXPECT_TRUE(afi.ComesToShow(fmt::format("1er sur 1, {} cauris", score), "Nuit du 12/03"));
    // Begun on Wednesday, the night has used up Thursday's turn, because it ended on Thursday.
    afi.Walk({"Retour", "Nuit du jour"});
    EXPECT_TRUE(afi.Shows("Tu as déjà veillé cette nuit."));

    // Thursday at 00:00 exactly. Kossi begins and ends on the same day, yet must share a board
    // with Afi, who began the day before.
    kossi.Host().SetUtcNow(sys_days(Today) + days(1));
    kossi.Tap("Nuit du jour");
    kossi.LoseVillage();
    kossi.Tap("Le classement");
    EXPECT_TRUE(kossi.ComesToShow("2e sur 2, 0 cauri", "Nuit du 12/03"));

    // What an outage held back on Friday is not sent on Saturday: only the day's own score is sent again.
    server.Stop();
    kossi.Host().SetUtcNow(sys_days(Today) + days(2) + 12h);
    kossi.Walk({"Retour", "Nuit du jour"});
    // The watch has to exist before the defeat, or it could miss the message which tells that the
    // score was not sent.
    const Tests::LogWatch heldBack("[Classement]");
    kossi.LoseVillage();
    // The clock may move on only once the sending has failed. Otherwise Friday's score could still
    // be under way when the server returns on Saturday.
    kossi.Hurry([&] { return heldBack.Count() > 0; });
    kossi.Host().SetUtcNow(sys_days(Today) + days(3) + 12h);
    server.Start();
    kossi.Tap("Le classement");
    EXPECT_TRUE(kossi.ComesToShow("Personne n'a encore veillé", "Nuit du 14/03"));
    // Friday's board is asked for by its own key: the late score must be missing there too, and
    // not just from Saturday's page.
    EXPECT_EQ(BoardOf(server, DailyNight::BoardKey(local_days(Today) + days(2))).Total, 0);
}

// Three runs in one week. The first holds 3 nights and is paid 100, the second holds 7 and is paid
// only the rest, 250 + 600 = 850, and the third finds nothing left. The week pays 950 in all.
TEST(WeeklyRun, FollowsItsRuleAndPaysEachOfferingOnce) {
    QuickGame game;
    const Run::Progress::WeeklyRule& rule = WeeklyNights::Rule(local_days(Today));
    game.Tap("Sept nuits");
    EXPECT_TRUE(game.Shows(rule.Description, "Nouveau village et nouvelle règle dans 5 jours.",
                           "Offrandes : 100 cauris à 3 nuits ; 250 cauris à 5 nuits ; 600 cauris à 7 nuits."));
    game.Tap("Veiller les sept nuits");
    EXPECT_EQ(game.Rig().Guardian.Modifiers(), rule.Traits.Modifiers());
    int cowries = game.HoldNights(3);
    EXPECT_TRUE(game.Shows("Nuit 3 sur 7 tenue", "Encore 2 nuits pour l'offrande de 250 cauris"));

    // The whole text of the screen is kept, to prove that opening the question and going back
    // changes nothing on it.
    const std::vector<std::string> veillee = game.Inspect().Texts();
    game.Press(Engine::Key::Back);
    EXPECT_TRUE(game.Shows("Arrêter les sept nuits ?", "3 nuits tenues sur 7"));
    game.Tap("Continuer");
    EXPECT_EQ(game.Inspect().Texts(), veillee);
    game.Walk({"Rentrer à l'accueil", "Arrêter"});
    EXPECT_TRUE(game.Shows("Fin des sept nuits", "Offrande de la semaine : 100 cauris", "Nouveau record"));
    // Three nights held give 30000, and the cowries of the run are added on top. The offering of
    // 100 is not part of the score.
    EXPECT_EQ(game.Saved().Weekly.BestScore, 30000 + cowries);

    game.Tap("Accueil");
    EXPECT_TRUE(game.Shows("Record : 3 nuits"));
    game.Tap("Sept nuits");
    EXPECT_TRUE(game.Shows("100 cauris à 3 nuits, reçue ; 250 cauris à 5 nuits ; "));
    game.Tap("Retenter les sept nuits");
    cowries += game.HoldNights(7);
    EXPECT_TRUE(game.Shows("Les sept nuits sont tenues", "Offrande de la semaine : 850 cauris"));
    // The purse adds up the cowries of both runs and the two payments, 100 + 850.
    EXPECT_EQ(game.Saved().Cowries, cowries + 950);

    game.Walk({"Accueil", "Sept nuits", "Retenter les sept nuits"});
    game.HoldNight();
    EXPECT_TRUE(game.Shows(rule.Title)) << "no offering is left to announce";
    // Leaving from the pause ends a weekly run with the nights already held, here one, and the
    // record of seven stands.
    game.Walk({"Attacher", "II", "Quitter la nuit"});
    EXPECT_TRUE(game.Shows("1 nuit tenue sur 7", "Ton record : 7 nuits"));
    EXPECT_FALSE(game.Shows("Offrande"));

    // The weekly rule must not leak into an ordinary season, whose guardian has no modifiers.
    game.Walk({"Accueil", "Veiller ce soir"});
    EXPECT_EQ(game.Rig().Guardian.Modifiers(), Guardian::GuardianModifiers::None);
}

TEST(WeeklyRun, AcrossSundayMidnightStaysInItsWeekToTheLastBreath) {
    QuickGame game;
    const Run::Progress::WeeklyRule& rule = WeeklyNights::Rule(local_days(Today));
    const Run::Progress::WeeklyRule& nextRule = WeeklyNights::Rule(local_days(NextMonday));
    // If both weeks had the same rule, the checks below could not tell which week the run is in.
    ASSERT_NE(rule.Id, nextRule.Id);
    game.Host().SetUtcNow(sys_days(NextMonday) - 2s);
    game.Tap("Sept nuits");
    EXPECT_TRUE(game.Shows("nouvelle règle demain."));
    game.Tap("Veiller les sept nuits");
    game.Tap("II");
    // Midnight passes during the pause, so the run resumes on Monday with Sunday's rule.
    game.Seconds(2);
    game.Tap("Reprendre");

    game.Fall();
    game.Tap("Second souffle (75 cauris)");
    // The second breath starts the night again on Monday, and still has to take the modifiers of
    // the week in which the run began.
    EXPECT_EQ(game.Rig().Guardian.Modifiers(), rule.Traits.Modifiers());
    game.HoldNights(3);
    game.Tap("Attacher");
    game.Fall();
    // The second breath was spent on the first fall, so this one leaves only the end of the run.
    EXPECT_THAT(game.Buttons(), ElementsAre("Terminer les sept nuits"));
    game.Tap("Terminer les sept nuits");
    EXPECT_TRUE(game.Shows(rule.Title, "3 nuits tenues sur 7", "Offrande de la semaine : 100 cauris"));
    EXPECT_EQ(game.Saved().Weekly.Week, "2026-W11");
    EXPECT_FALSE(game.Saved().CurrentSeason.Exists());

    game.Tap("Le classement");
    EXPECT_TRUE(game.Shows(nextRule.Title)) << "this week's board, as from the home screen";
    EXPECT_FALSE(game.Shows(rule.Title));
    game.Press(Engine::Key::Back);
    game.Tap("Sept nuits");
    // On a Monday the next rule is a full seven days away, and the offering received for week 11
    // does not mark those of week 12.
    EXPECT_TRUE(game.Shows(nextRule.Description, "Veiller les sept nuits", "dans 7 jours."));
    EXPECT_FALSE(game.Shows("reçue"));
}

TEST(WeeklyRun, BegunOnSundayAndStoppedOfflineOnMondayIsNotSentAgainInTheNewWeek) {
    Tests::LocalServer server;
    GameData data = Tests::QuietData();
    data.Online.FunctionsUrl = server.Url();
    QuickGame game(QuickGame::Initiate(), data);
    game.Hurry([&] { return game.Player().Account.Registered; });

    game.Host().SetUtcNow(sys_days(NextMonday) - 2s);
    game.Walk({"Sept nuits", "Veiller les sept nuits"});
    game.HoldNight();
    // Stopped before the run is ended, so that its score cannot be sent when it is recorded.
    server.Stop();
    game.Walk({"Rentrer à l'accueil", "Arrêter"});
    ASSERT_TRUE(game.Shows("1 nuit tenue sur 7"));
    EXPECT_EQ(game.Saved().Weekly.Week, "2026-W11");
    server.Start();

    // Only this week's best is sent again: the score that the outage held back stays with last week.
    game.Tap("Le classement");
    EXPECT_TRUE(game.ComesToShow("Personne n'a encore veillé", WeeklyNights::Rule(local_days(NextMonday)).Title));
    EXPECT_EQ(BoardOf(server, WeeklyNights::BoardKey(local_days(Today))).Total, 0);
}

TEST(WeeklyRun, KilledOnItsDialogsKeepsItsCowriesAndRecordsNothing) {
    QuickGame game;
    game.Walk({"Sept nuits", "Veiller les sept nuits"});
    game.HoldNights(2);
    game.Tap("Attacher");
    game.Fall();
    ASSERT_TRUE(game.Shows("Personne n'est dedans", "Terminer les sept nuits"));
    // Read on the defeat screen, before the kill. Finding the same values afterwards shows that
    // they were already saved by then.
    const int cowries = game.Player().Cowries;
    const int spins = game.Player().TotalPerfectSpins;
    game.Reopen(false); // killed on the defeat
    EXPECT_EQ(game.Player().Cowries, cowries);
    EXPECT_EQ(game.Player().TotalPerfectSpins, spins);
    EXPECT_EQ(game.Player().Weekly, Run::Progress::WeeklyRecord{});

    game.Walk({"Sept nuits", "Veiller les sept nuits"});
    const int held = game.HoldNights(3);
    ASSERT_TRUE(game.Shows("Nuit 3 sur 7 tenue", "Encore 2 nuits pour l'offrande de 250 cauris"));
    game.Reopen(false); // killed on the veillée
    EXPECT_EQ(game.Player().Cowries, cowries + held) << "no offering is paid before the run's end";
    EXPECT_EQ(game.Player().Weekly, Run::Progress::WeeklyRecord{});
    game.Tap("Sept nuits");
    EXPECT_TRUE(game.Shows("Veiller les sept nuits", "100 cauris à 3 nuits ; 250 cauris à 5 nuits ;"));

    game.Tap("Veiller les sept nuits");
    const int again = game.HoldNights(5);
    game.Walk({"Rentrer à l'accueil", "Arrêter"});
    EXPECT_TRUE(game.Shows("5 nuits tenues sur 7", "Offrande de la semaine : 350 cauris", "Nouveau record"));
    // The purse keeps the cowries of the killed runs too. The 350 is 100 + 250, both still due
    // because no earlier run reached its end.
    EXPECT_EQ(game.Saved().Cowries, cowries + held + again + 350);
    // Unlike the purse, the score counts only the cowries of the run that was finished.
    EXPECT_EQ(game.Saved().Weekly.BestScore, WeeklyNights::Score(5, again));
}

}
}
