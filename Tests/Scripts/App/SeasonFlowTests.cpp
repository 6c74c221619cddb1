/*
 * Follows ordinary seasons from the first start to a village at peace, using the buttons and texts
 * that a player sees. The tests compare three views of the same state: the screen, the running
 * game and the profile read back from its file. Many of them leave, kill or reopen the game
 * between two steps, so they also fix when something must already be saved. Unless a test chooses
 * another profile, it starts with an empty purse and no season.
 */
#include "Engine/Base/Files.h"
#include "Engine/Graphics/Camera.h"
#include "Scripts/Guardian/GuardianController.h"
#include "Scripts/Run/NightClock.h"
#include "Scripts/Run/NightDirector.h"
#include "Scripts/Run/Progress/Calendars.h"
#include "Tests/Support/Game/QuickGame.h"
#include "Tests/Support/LogWatch.h"

namespace Kovalune::App {
namespace {

using Engine::Key;
using testing::ElementsAre;
using Tests::QuickGame;

TEST(Start, AFirstProfileIsSavedAtOnceAndAnOldOneIsCompleted) {
    QuickGame first(std::nullopt);
    EXPECT_TRUE(first.Shows("Veiller ce soir", "Kutɔnu, nuit 1"));
    EXPECT_THAT(first.Saved().UnlockedVillages, ElementsAre("Cotonou"));
    first.Tap("Quitter");
    EXPECT_TRUE(first.Host().IsQuitting());

    QuickGame::Profile old = QuickGame::Initiate();
    // Emptied lists and names that no longer exist stand for an old save. The repaired profile is
    // compared with a newly made one, so the test need not list the default contents.
    old.UnlockedBo = old.OwnedCosmetics = old.OwnedGuardians = {};
    old.SelectedGuardian = old.LastVillage = "disparu";
    QuickGame grown(old);
    EXPECT_EQ(grown.Saved().UnlockedBo, first.Saved().UnlockedBo);
    EXPECT_EQ(grown.Saved().OwnedCosmetics, first.Saved().OwnedCosmetics);
    EXPECT_EQ(grown.Saved().SelectedGuardian, first.Saved().SelectedGuardian);
    EXPECT_TRUE(grown.Shows("Kutɔnu, nuit 1"));
}

TEST(Start, StopsWithoutAVillage) {
    GameData data = Tests::QuietData();
    data.Villages.SetVillages({});
    // The watch starts before the game does, to catch an error logged during its start. The count
    // of exactly one also shows that the events and the key sent afterwards do not log it again.
    const Tests::LogWatch error("Références manquantes");
    Lab::HeadlessGame game({.Data = &data});
    game.Host().Send(Engine::AppEvent::WentToBackground);
    game.Host().Send(Engine::AppEvent::GainedFocus);
    game.Press(Key::Back);
    EXPECT_EQ(error.Count(), 1u);
    EXPECT_THAT(game.Inspect().Texts(), testing::IsEmpty());
}

TEST(Pages, HideTheVillageAndLeadBackHome) {
    QuickGame game;
    for (const char* page : {"Les villages", "Classements", "La confrérie", "Bibliothèque", "Boutique", "Réglages"}) {
        SCOPED_TRACE(page);
        game.Tap(page);
        // Gives the page time to settle. Only then must the village's camera be off.
        game.Seconds(0.4);
        EXPECT_FALSE(game.IsHome());
        EXPECT_FALSE(game.Camera().IsEnabled());
        game.Tap("Retour");
        EXPECT_TRUE(game.Camera().IsEnabled());

        game.Tap(page);
        // Back during the opening must win: once the time has passed, the game is at home with its
        // camera on, and not on a half-opened page.
        game.Press(Key::Back); // before the page has settled
        game.Seconds(0.4);
        EXPECT_TRUE(game.IsHome());
        EXPECT_TRUE(game.Camera().IsEnabled());
    }
    game.Press(Key::Back);
    EXPECT_TRUE(game.IsHome());
    EXPECT_FALSE(game.Host().IsQuitting());
}

TEST(Seasons, APauseStopsTheNightWhateverAskedForIt) {
    QuickGame game;
    game.Tap("Veiller ce soir");
    const Engine::Vec2 plaza = game.Rig().Guardian.Position();
    // The finger is held down for half a second and lifted later, so any steering would have time
    // to move the guardian.
    game.Host().Controls().Press(game.Inspect().ReachButton("II").value());
    game.Seconds(0.5);
    EXPECT_EQ(game.Rig().Guardian.Position(), plaza) << "a finger on a button does not steer";
    game.Host().Controls().Release();
    game.Frames(2);

    // Expects the game to be paused already. The clock must read exactly the same after half a
    // second, and `resume` has to run some frames itself, since the clock is expected to have
    // advanced right after it.
    const auto expectPauseUntil = [&](const std::function<void()>& resume) {
        const float elapsed = game.Rig().Clock.Elapsed();
        game.Seconds(0.5);
        EXPECT_TRUE(game.Shows("Pause", "Kutɔnu, nuit 1"));
        EXPECT_TRUE(game.Host().Audio().IsPaused());
        EXPECT_EQ(game.Rig().Clock.Elapsed(), elapsed);
        resume();
        EXPECT_THAT(game.Buttons(), ElementsAre("II"));
        EXPECT_FALSE(game.Host().Audio().IsPaused());
        EXPECT_GT(game.Rig().Clock.Elapsed(), elapsed);
    };
    expectPauseUntil([&] { game.Tap("Reprendre"); });
    game.Press(Key::Back);
    expectPauseUntil([&] { game.Press(Key::Back); });
    game.Host().Send(Engine::AppEvent::WentToBackground);
    // Coming back to the foreground does not resume the night: the player has to ask for it.
    game.Host().Send(Engine::AppEvent::CameToForeground);
    game.Frames(2);
    expectPauseUntil([&] { game.Tap("Reprendre"); });

    // Once the rooster has crowed there is nothing left to pause, or to quit.
    game.Hurry([&] { return !game.Rig().Director.IsRunning(); });
    game.Press(Key::Back);
    game.HoldNight();
    EXPECT_TRUE(game.Shows("La veillée"));
}

// The village's offering of 175 is paid at the first peace. A second season in the same village
// reaches peace again and earns only the cowries of its nights.
TEST(Seasons, LeadFromTheFirstNightToThePeaceWhichPaysOnce) {
    QuickGame game;
    const int nights = game.Data().Villages.First()->NightsToComplete;
    game.Tap("Veiller ce soir");
    int cowries = game.HoldNight().Cowries();
    EXPECT_TRUE(game.Shows("Nuit 1 tenue : 8 maisons sur 8, 80 cauris", "Nuit 2 ouverte", "Un bo est un talisman"));
    // Three bo are offered, one button each, and the next night begins only once one is attached.
    EXPECT_THAT(game.Buttons(), ElementsAre("Attacher", "Attacher", "Attacher", "Rentrer à l'accueil"));
    game.Tap("Attacher");
    EXPECT_TRUE(game.Shows("Kutɔnu, nuit 2"));
    cowries += game.HoldNights(nights - 1);

    EXPECT_TRUE(game.Shows("Kutɔnu est en paix", fmt::format("{} nuits tenues cette saison", nights),
                           "Offrande du village : 175 cauris", "1 village en paix sur 20",
                           "La route s'ouvre vers Xɔgbonu (Porto-Novo)"));
    EXPECT_EQ(game.Saved().Cowries, cowries + 175);
    EXPECT_FALSE(game.Saved().CurrentSeason.Exists());
    game.Press(Key::Back); // does nothing on a result
    game.Walk({"Voir les villages", "Retour"});
    EXPECT_TRUE(game.Shows("Xɔgbonu, nuit 1"));

    // Starts again at the last night but one. Two nights are then enough for a second peace, and
    // neither opens a night that was still closed.
    game.Walk({"Les villages", std::to_string(nights - 1)});
    cowries += game.HoldNight().Cowries();
    EXPECT_FALSE(game.Shows("ouverte"));
    EXPECT_FALSE(game.Shows("Un bo est un talisman"));
    game.Tap("Attacher");
    cowries += game.HoldNight().Cowries();
    EXPECT_TRUE(game.Shows("Kutɔnu est en paix", "2 nuits tenues cette saison"));
    EXPECT_FALSE(game.Shows("Offrande"));
    EXPECT_EQ(game.Saved().Cowries, cowries + 175);
}

/// That profile, with every night of the village held but the last.
QuickGame::Profile BeforeLastNight(QuickGame::Profile profile, const std::string& village) {
    // The village must be in the catalog, as the result of `Find` is dereferenced at once.
    const int nights = Tests::QuietData().Villages.Find(village)->NightsToComplete;
    profile.UnlockVillage(village);
    profile.RecordNight(village, nights - 1, true, nights);
    return profile;
}

TEST(Seasons, APeaceWelcomesItsGuardianAndCowriesNeverOverflow) {
    // The purse starts one cowry below the largest int, so the night's earnings go past it. The
    // total has to stop at that limit instead of wrapping to a negative number.
    QuickGame game(BeforeLastNight(QuickGame::Owning(std::numeric_limits<int>::max() - 1), "Ganvié"));
    game.Tap("Veiller ce soir");
    game.HoldNight();
    EXPECT_TRUE(game.Shows("Nouveau dans ta confrérie : Le Passeur de Ganvié"));
    EXPECT_TRUE(game.Saved().OwnsGuardian("passeur-ganvie"));
    EXPECT_EQ(game.Saved().Cowries, std::numeric_limits<int>::max());
}

TEST(Seasons, AVillageIsNamedWholeWhereItsTwoNamesAreOne) {
    const Village::VillageCatalog& catalog = Tests::QuietData().Villages;
    QuickGame game(BeforeLastNight(QuickGame::Initiate(), "Porto-Novo"));
    game.Tap("Veiller ce soir");
    game.HoldNight();
    EXPECT_TRUE(game.Shows("La route s'ouvre vers Abomey-Calavi (Abomey-Calavi)"));

    // The first week from the game's first day whose village has one name.
    const std::vector<Village::VillageDefinition>& villages = catalog.Villages();
    std::chrono::local_days week{std::chrono::year(2026) / std::chrono::March / 11};
    // Reads `week` by reference, so each call gives the village of the week that the loop has
    // reached.
    const auto villageOf = [&] {
        return villages[Run::Progress::WeeklyNights::VillageIndex(week, static_cast<int>(villages.size()))];
    };
    for (int weeks = 0; villageOf().LocalName != villageOf().FrenchName; ++weeks) {
        // Bounds the search: a catalog without such a village fails the test instead of looping
        // for ever.
        ASSERT_LT(weeks, 200);
        week += std::chrono::weeks(1);
    }
    // Carries the same calendar date over to UTC, at midnight.
    game.Host().SetUtcNow(std::chrono::sys_days(week.time_since_epoch()));
    game.Walk({"Voir les villages", "Retour", "Sept nuits"});
    EXPECT_TRUE(game.Shows("Les sept nuits", fmt::format("{0} ({0})", villageOf().LocalName)));
}

TEST(Seasons, TheSecondBreathIsPaidForAndServesOnce) {
    QuickGame game(QuickGame::Owning(100));
    game.Tap("Veiller ce soir");
    int cowries = 100 + game.HoldNight().Cowries();
    game.Tap("Attacher");
    // Kept to prove that the second breath replays the very night that was lost, and not a new
    // one.
    const int seed = game.Flow().Season()->NightSeed();
    // A fall still leaves the player the cowries gathered during that night.
    cowries += game.Fall().Cowries();
    EXPECT_TRUE(game.Shows("Personne n'est dedans", "La paille est tombée.", "Kutɔnu, nuit 2", "relance cette nuit"));
    // The price depends on the night: 90 cowries here on night 2, against 75 on night 1.
    EXPECT_THAT(game.Buttons(), ElementsAre("Second souffle (90 cauris)", "Terminer la saison"));
    // On the defeat screen the season is already gone from the save. Buying the second breath has
    // to write it back, as the reopening below shows.
    EXPECT_FALSE(game.Saved().CurrentSeason.Exists());

    game.Tap("Second souffle (90 cauris)");
    game.Reopen(false); // a crash neither refunds it nor loses what it bought
    EXPECT_EQ(game.Player().Cowries, cowries - 90);
    game.Tap("Veiller ce soir");
    EXPECT_EQ(game.Flow().Season()->NightSeed(), seed);
    // The bo attached before the lost night is still there.
    EXPECT_EQ(game.Flow().Season()->Bo().size(), 1u);

    game.Fall();
    EXPECT_THAT(game.Buttons(), ElementsAre("Terminer la saison"));
    game.Tap("Terminer la saison");
    EXPECT_TRUE(game.Shows("Fin de la saison", "1 nuit tenue", "Tu reprendras à la nuit 2"));
    game.Tap("Accueil");
    EXPECT_FALSE(game.Shows("Saison en cours"));
}

TEST(Seasons, ALostVillageSaysWhatTheSecondBreathLacks) {
    // One cowry short of the 75 that the first night asks. The lost village brings in nothing, so
    // exactly 1 is missing and no button offers the second breath.
    QuickGame game(QuickGame::Owning(74));
    game.Tap("Veiller ce soir");
    game.LoseVillage();
    EXPECT_TRUE(game.Shows("Le village s'est tu", "Second souffle : 75 cauris, il t'en manque 1"));
    EXPECT_THAT(game.Buttons(), ElementsAre("Terminer la saison"));
    game.Walk({"Terminer la saison", "Les villages", "Veiller la nuit 1"});
    EXPECT_EQ(game.State(), GameState::Night);
}

TEST(Seasons, AreFoundAgainHoweverTheyWereLeft) {
    QuickGame game;
    // Three ways to leave: closing the game, killing it, and going home from within. The last
    // differs by moment, through the pause during a night and with Back between two nights.
    const std::function<void()> departures[] = {
        [&] { game.Reopen(true); },
        [&] { game.Reopen(false); },
        [&] {
            game.State() == GameState::Night ? game.Walk({"II", "Quitter la nuit"}) : game.Press(Key::Back);
        },
    };
    const auto cards = [&] {
        // Keeps only the text from the first card onwards, so that the comparison is about the
        // offer itself.
        const std::vector<std::string> texts = game.Inspect().Texts();
        return std::vector(std::ranges::find(texts, "Attacher"), texts.end());
    };

    game.Tap("Veiller ce soir");
    const int cowries = game.HoldNight().Cowries();
    const std::vector<std::string> offered = cards();
    for (const auto& leave : departures) {
        leave();
        EXPECT_TRUE(game.Shows("Saison en cours : Kutɔnu, nuit 2"));
        game.Tap("Veiller ce soir");
        EXPECT_TRUE(game.Shows("Kutɔnu, avant la nuit 2"));
        // The same cards must come back, or leaving and returning would be a way to draw better
        // ones.
        EXPECT_EQ(cards(), offered);
    }

    game.Tap("Attacher", 2);
    const Run::Progress::SavedSeason season = game.Flow().Season()->ToSave();
    for (const auto& leave : departures) {
        leave();
        game.Tap("Veiller ce soir");
        EXPECT_TRUE(game.Rig().Director.IsRunning());
        // A night that is left begins again from the same saved season, with nothing gained or
        // lost.
        EXPECT_EQ(game.Flow().Season()->ToSave(), season);
    }
    EXPECT_EQ(game.Saved().Cowries, cowries);
    // Coming back to a season does not count as starting another.
    EXPECT_EQ(game.Saved().TotalSeasons, 1);
}

TEST(Seasons, AKeptOneIsOnlyGivenUpOnPurpose) {
    QuickGame game;
    game.Tap("Veiller ce soir");
    // Two nights held with one bo attached between them, so the season now waits before night 3.
    game.HoldNights(2);
    game.Walk({"Rentrer à l'accueil", "Les villages", "1"});
    EXPECT_TRUE(game.Shows("Veiller la nuit 1 ?", "Ta saison à Kutɔnu (nuit 3, 1 bo attaché) sera perdue."));
    // Tapping night 4 has no effect, and tapping night 3, where the season stands, goes back to it
    // without a question.
    game.Walk({"Garder ma saison", "4", "3"}); // the fourth night is not open yet
    EXPECT_TRUE(game.Shows("Kutɔnu, avant la nuit 3"));

    game.Walk({"Rentrer à l'accueil", "Les villages", "1", "Veiller la nuit 1"});
    EXPECT_EQ(game.Saved().CurrentSeason.Night, 1);
    EXPECT_THAT(game.Saved().CurrentSeason.Bo, testing::IsEmpty());
}

TEST(Seasons, GoOnWhenASaveFailsAndTheNextOneMakesUpForIt) {
    QuickGame game;
    game.Tap("Veiller ce soir");
    const std::filesystem::path obstacle = game.Host().App().DataFolder / "profil.json.tmp";
    // A folder with a file in it takes the place of the temporary file, so saving fails until the
    // folder is removed.
    Engine::Files::Write(obstacle / "file", "");
    {
        const Tests::LogWatch failure("Sauvegarde impossible");
        game.HoldNight();
        EXPECT_GT(failure.Count(), 0u);
    }
    EXPECT_TRUE(game.Shows("La veillée"));
    // The failed save leaves the previous file whole, still at night 1, while the game itself has
    // moved on.
    EXPECT_EQ(game.Saved().CurrentSeason.Night, 1);

    std::filesystem::remove_all(obstacle);
    game.Tap("Attacher");
    // The 80 cowries of the first night, which the failed save could not write, arrive with the
    // next one.
    EXPECT_EQ(game.Saved().Cowries, 80);
    EXPECT_EQ(game.Saved().CurrentSeason.Night, 2);
}

}
}
