/*
 * Plays nights to their different ends and photographs the lessons, dialogs, results and tips met
 * on the way. Each tour is a game of its own with a profile that suits its pictures: a new player,
 * a veteran, and one without cowries. Within a tour the steps depend on each other, as each one
 * starts from the screen where the step before it stopped. Hold, LoseVillage and Fall bring a
 * night to its end, by playing it, by taking its houses or by hitting its cords.
 */
#include "Engine/Scene/Object.h"
#include "Scripts/Guardian/GuardianController.h"
#include "Scripts/Guardian/GuardianCords.h"
#include "Scripts/Run/NightDirector.h"
#include "Scripts/Run/Training/FirstRoundStage.h"
#include "Scripts/Run/Training/NightTips.h"
#include "Scripts/Village/House.h"
#include "Scripts/Village/VillageRuntime.h"
#include "Tools/Lab/Commands/ScreenTour.h"
#include "Tools/Lab/Pilots/Pilot.h"

namespace Kovalune::Lab {

using App::GameState;
namespace NightTips = Run::Training::NightTips;

namespace {

/// Long enough for the coach's finger to be in the middle of its gesture.
constexpr double HintSeconds = 2.1;

/// The pilot plays, with cords to spare, so that the tour does not hang on its luck.
void Hold(ScreenTour& tour, const std::function<void()>& eachFrame = nullptr) {
    Engine::Object& pilot = AddPilot(tour, Pilot::Skilled);
    while (tour.Flow().State() == GameState::Night) {
        // Looked at before each frame, while a cord is still left: once the last is gone the night
        // may be over, and the reset would come too late.
        if (Guardian::GuardianCords& cords = tour.Rig().Cords; cords.Remaining() == 1)
            cords.Reset(0);
        tour.Frames();
        if (eachFrame)
            eachFrame();
    }
    // Each call adds a pilot of its own, so this one must not stay behind to play the nights that
    // follow, such as those that Fall is to lose.
    pilot.Destroy();
    tour.Frames(2);
}

/// Takes every house as soon as the night has it, until the village is lost. The guardian keeps its cords, so that the
/// night ends on its houses alone.
void LoseVillage(ScreenTour& tour) {
    while (tour.Flow().State() == GameState::Night) {
        for (Village::House* house : tour.Rig().Village.Houses())
            house->Take();
        tour.Frames();
    }
    tour.Frames(2);
}

// Hits the cords once a frame until the flow leaves the night, so it needs no knowledge of how
// many cords there are or of how often a hit counts.
void Fall(ScreenTour& tour) {
    while (tour.Flow().State() == GameState::Night) {
        tour.Rig().Cords.TryHit();
        tour.Frames();
    }
    tour.Frames(2);
}

// Goes from the splash screen through the lessons to the first night, and leaves the tour in that
// night for ShootFirstSeason.
void ShootFirstRound(ScreenTour& tour) {
    tour.Shoot("splash-1", 1);
    tour.Shoot("splash-2", 1.5);
    tour.Open();
    tour.Shoot("home-new");
    tour.Visit("Veiller ce soir", "lesson-0");
    const auto& stage = *tour.Scene().Find<Run::Training::FirstRoundStage>();
    for (int lesson = 1; !stage.Round().IsDone(); ++lesson) {
        std::ignore = tour.Until([&] { return stage.IsWaiting(); });
        // The picture is taken while the stage waits for the player, and only then is the lesson
        // followed. A trance that comes from the spin gets 0.3 seconds instead of the 2.1 that the
        // finger's gesture needs.
        tour.Shoot(fmt::format("lesson-{}", lesson), stage.IsTranceFromSpin() ? 0.3 : HintSeconds);
        FollowLesson(tour);
    }
    tour.Shoot("lesson-praise");
    tour.Press(Engine::Key::Back);
    tour.Shoot("dialog-pause-lesson");
    tour.Tap("Reprendre");
    Await(tour, "Tu sais veiller");
    tour.Shoot("dialog-lessons-learnt");
    tour.Tap("Veiller ma première nuit");
}

// Loses the first night for the defeat's dialogs, then holds a second season for as long as a
// night ends with the button "Attacher".
void ShootFirstSeason(ScreenTour& tour) {
    tour.Shoot("night-dusk", 1);
    tour.Press(Engine::Key::Back);
    tour.Shoot("dialog-pause");
    tour.Tap("Reprendre");
    Fall(tour);
    tour.Shoot("dialog-defeat-first");
    tour.Visit("Terminer la saison", "dialog-season-end");
    tour.Tap("Accueil");

    tour.Tap("Veiller ce soir");
    Hold(tour);
    for (int night = 1; tour.Inspect().FindButton("Attacher"); ++night) {
        // Every other vigil is enough: nights 1, 3, 5 and so on are photographed, but the button
        // is tapped after each.
        if (night % 2 == 1)
            tour.Shoot(fmt::format("veillee-{}", night));
        tour.Tap("Attacher");
        Hold(tour);
    }
    tour.Shoot("dialog-peace");
}

/// The fullest defeat: a filmed trance, a second breath, and a word of advice on each.
void ShootDefeat(ScreenTour& tour) {
    constexpr double FilmSeconds = 5;
    tour.Tap("Veiller ce soir");
    Engine::Object& pilot = AddPilot(tour, Pilot::Skilled);
    tour.Seconds(25);
    std::ignore = tour.Until([&] { return tour.Rig().Guardian.State() == Guardian::SpinState::Trance; });
    tour.Shoot("night-trance", 0.2);
    // The tour runs with drawing paused, and a film needs drawn frames. Drawing is on for just
    // these five seconds.
    tour.Host().SetDrawingPaused(false);
    tour.Seconds(FilmSeconds);
    tour.Host().SetDrawingPaused(true);
    // The pilot has to go before Fall, or it would play on while the cords are being hit.
    pilot.Destroy();
    Fall(tour);
    tour.Shoot("dialog-defeat");

    // The second breath takes the lost night up again, and LoseVillage does nothing unless the
    // flow is back in the night.
    TryTap(tour, "Second souffle");
    LoseVillage(tour);
    Await(tour, "Le village s'est tu");
    tour.Shoot("dialog-village-lost");
    tour.Restart();
    tour.Open();
}

// The day's night is visited twice: the first visit plays it, the second finds it done. The week's
// run stops at three nights survived, or earlier if "Attacher" is not there.
void ShootRankedRuns(ScreenTour& tour) {
    tour.Tap("Nuit du jour");
    Hold(tour);
    tour.Shoot("dialog-daily-result");
    tour.Tap("Accueil");
    tour.Visit("Nuit du jour", "dialog-daily-done");
    tour.Tap("Retour");

    tour.Visit("Sept nuits", "dialog-weekly");
    tour.Tap("Veiller les sept nuits");
    Hold(tour);
    while (tour.Flow().Season()->NightsSurvived() < 3 && TryTap(tour, "Attacher"))
        Hold(tour);
    tour.Shoot("veillee-weekly");
    tour.Visit("Rentrer à l'accueil", "dialog-weekly-stop");
    tour.Visit("Arrêter", "dialog-weekly-result");
    tour.Visit("Accueil", "home-ranked");
    tour.Visit("Sept nuits", "dialog-weekly-record");
}

/// The last night of each village, from the end of the road, until every spirit that has a tip has been met.
void ShootTips(ScreenTour& tour) {
    std::vector tips{&NightTips::AgainstBlower, &NightTips::AgainstThief, &NightTips::AgainstFireflies,
                     &NightTips::AgainstMother};
    // Answers whether the tip was on screen, so that erase_if photographs a tip and strikes it off
    // in one pass, and no tip is shot twice.
    const auto shootIfShown = [&](const Run::Training::NightTip* tip) {
        const bool shown = tour.Inspect().Shows(tip->Text);
        if (shown)
            tour.Shoot(fmt::format("tip-{}", tip->Id));
        return shown;
    };
    const auto& villages = tour.Data().Villages.Villages();
    // Ends as soon as the list is empty, so villages nearer the start are played only for tips
    // that are still owed.
    for (auto village = villages.rbegin(); village != villages.rend() && !tips.empty(); ++village) {
        tour.Flow().PlayNight(*village, village->NightsToComplete);
        Hold(tour, [&] { std::erase_if(tips, shootIfShown); });
    }
    if (!tips.empty())
        throw std::runtime_error(fmt::format("the tip \"{}\" never came", tips.front()->Id));
}

}

void GalleryRooms::Nights(Gallery& gallery) {
    {
        // The block ends this tour before the next one starts.
        ScreenTour tour(gallery, std::nullopt);
        ShootFirstRound(tour);
        ShootFirstSeason(tour);
    }
    {
        ScreenTour tour(gallery, HeadlessGame::Veteran(3));
        tour.Host().StartDrawing(ShippedAssets());
        tour.Host().SetDrawingPaused(true);
        tour.Open();
        ShootDefeat(tour);
        ShootRankedRuns(tour);
    }
    // The profile is copied into both tours below, so the night lost in the first leaves no trace
    // in the second.
    HeadlessGame::Profile penniless = HeadlessGame::Veteran(static_cast<int>(ShippedData().Villages.Villages().size()));
    penniless.Cowries = 0;
    {
        ScreenTour tour(gallery, penniless);
        tour.Open();
        tour.Tap("Veiller ce soir");
        Fall(tour);
        tour.Shoot("dialog-defeat-no-cowries");
    }
    ScreenTour tour(gallery, penniless);
    tour.Open();
    ShootTips(tour);
}

}
