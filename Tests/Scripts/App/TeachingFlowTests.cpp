/*
 * Plays the practice round and the night tips through a whole game, from the buttons a player taps
 * to the profile that is saved. A simulated finger obeys the lesson in the scene: at each check it
 * is placed where the lesson wants it, or lifted, until the night state ends. Games built with
 * nullopt owe the practice round before their first night, whereas the default one goes straight
 * to the night.
 */
#include "Engine/Graphics/Camera.h"
#include "Scripts/Guardian/GuardianVisual.h"
#include "Scripts/Run/Training/FirstRoundStage.h"
#include "Scripts/UI/NightTipView.h"
#include "Tests/Support/Game/QuickGame.h"
#include "Tests/Support/Night/NightStage.h"

namespace Kovalune::App {
namespace {

using Engine::Vec2;
using Run::Training::RoundGesture;
using testing::ElementsAre;
using Tests::QuickGame;

/// Where a finger that copies the coach's is now; nothing while it is lifted.
std::optional<Vec2> CopiedFinger(QuickGame& game) {
    constexpr float SwipeSeconds = 0.08f;
    const auto& lesson = *game.Scene().Find<Run::Training::FirstRoundStage>();
    const Vec2 plaza = game.Rig().Village.Layout().Plaza();
    const float now = game.Scene().Time().Now();
    // Seconds left until the next beat: at phase 0.9 of a 0.6 s beat, 0.1 * 0.6 = 0.06 s.
    const auto toBeat = static_cast<float>((1 - game.Rig().Drum.Phase()) * game.Rig().Drum.SecondsPerBeat());
    if (const std::optional<Vec2> target = lesson.Target())
        return *target + 0.6f * Engine::Direction(4 * now); // the wobble slips round houses
    // The finger comes down only for the last 0.08 s and reaches the plaza on the beat: it starts
    // at most 30 * 0.08 = 2.4 units to the right and is 1.8 away at 0.06 s. Between beats it is
    // lifted, so that each flick is a stroke of its own.
    if (lesson.Gesture() == RoundGesture::Flick && toBeat < SwipeSeconds)
        return plaza + Vec2(30 * toBeat, 0);
    if (lesson.Gesture() == RoundGesture::Circle)
        return plaza + 2.5f * Engine::Direction(12 * now);
    return std::nullopt;
}

void FollowLessons(QuickGame& game) {
    std::ignore = game.Until([&] {
        if (const std::optional<Vec2> finger = CopiedFinger(game))
            game.Host().Controls().Press(game.Camera().WorldToScreen(*finger));
        else
            game.Host().Controls().Release();
        return game.State() != GameState::Night;
    });
    game.Frames(2);
}

bool PlaysRealNight(QuickGame& game) {
    // A single button means that only the pause is left, as the coach's "Passer" would be a second
    // one.
    return game.Rig().Clock.IsRunning() && !game.Host().Audio().IsPaused() && game.Buttons().size() == 1;
}

TEST(PracticeFlow, ComesBeforeTheFirstNightAndIsReplayedFromTheLibrary) {
    QuickGame game(std::nullopt);
    game.Tap("Veiller ce soir");
    EXPECT_TRUE(game.ComesToShow("Glisse ton doigt", "Kutɔnu, première ronde"));
    FollowLessons(game);
    ASSERT_TRUE(game.Shows("Tu sais veiller"));
    EXPECT_TRUE(game.Saved().FirstRoundDone);
    EXPECT_EQ(game.Saved().Cowries, 0);
    game.Tap("Veiller ma première nuit");
    EXPECT_TRUE(PlaysRealNight(game));

    game.Walk({"II", "Quitter la nuit", "Bibliothèque", "Comment jouer", "Refaire"});
    FollowLessons(game);
    // A replay ends with the way back alone, without the offer of a first night seen above.
    EXPECT_THAT(game.Buttons(), ElementsAre("Retour"));
    game.Walk({"Retour", "Refaire", "Passer"});
    EXPECT_TRUE(game.Shows("Bibliothèque", "Refaire"));
    EXPECT_EQ(game.State(), GameState::Menu);
}

TEST(PracticeFlow, SkippedItLeadsToTheNightThatWasAskedFor) {
    QuickGame byCoach(std::nullopt);
    byCoach.Walk({"Veiller ce soir", "Passer"});
    EXPECT_TRUE(PlaysRealNight(byCoach));
    EXPECT_TRUE(byCoach.Saved().FirstRoundDone);

    QuickGame byPause(std::nullopt);
    byPause.Walk({"Nuit du jour", "II", "Passer la ronde"});
    EXPECT_TRUE(PlaysRealNight(byPause));
    byPause.HoldNight();
    EXPECT_TRUE(byPause.Shows("Nuit du jour à"));
}

TEST(PracticeFlow, LeftItStaysDueAndGivesTheBeatRingSettingBack) {
    QuickGame game(std::nullopt);
    game.Tap("Réglages");
    game.Switch("Cercle du tambour autour du Kovalune");
    game.Walk({"Retour", "Sept nuits", "Veiller les sept nuits"});
    // The practice shows the ring although the player has just switched it off, so leaving has to
    // bring back the player's choice.
    EXPECT_TRUE(game.Rig().GuardianVisual.ShowBeatRing());
    game.Walk({"II", "Quitter"});
    EXPECT_TRUE(game.IsHome());
    EXPECT_FALSE(game.Shows("Passer"));
    EXPECT_FALSE(game.Rig().GuardianVisual.ShowBeatRing());
    EXPECT_EQ(game.Saved().Weekly.Week, "");

    game.Tap("Veiller ce soir");
    EXPECT_TRUE(game.Shows("première ronde"));
    game.Tap("Passer");
    EXPECT_TRUE(game.Flow().Season()->IsKept());
}

TEST(Tips, AreToldOnceAndOnlySpentWhenShown) {
    QuickGame game;
    const auto meet = [&](const char* kind) {
        game.Rig().Waves.SpawnAt(Tests::NightStage::Enemy(kind), {30, 30});
        game.Frames(2);
    };
    game.Tap("Veiller ce soir");
    meet("OwlShadow");
    meet("Blower");
    meet("Thief");
    EXPECT_TRUE(game.Shows("Le souffleur"));
    // The thief came while the blower's tip was up, so his own is not spent and can still be told
    // at the next meeting.
    EXPECT_THAT(game.Saved().SeenTips, ElementsAre("souffleur"));

    game.Hurry([&] { return !game.Shows("Le souffleur"); }, UI::NightTipView::Seconds + 1);
    meet("Blower");
    meet("Thief");
    EXPECT_TRUE(game.Shows("Le voleur"));
    game.Walk({"II", "Quitter la nuit"});
    game.Seconds(0.5); // it fades
    EXPECT_FALSE(game.Shows("Le voleur"));

    game.Reopen(false);
    game.Tap("Veiller ce soir");
    meet("Thief");
    EXPECT_FALSE(game.Shows("Le voleur"));
}

}
}
