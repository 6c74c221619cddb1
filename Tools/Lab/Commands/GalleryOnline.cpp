#include "Scripts/Run/Online/RecoveryCode.h"
#include "Tools/Lab/Commands/ScreenTour.h"
#include "Tools/Lab/Commands/StandInServer.h"

namespace Kovalune::Lab {

using Rivals = std::vector<StandInServer::Rival>;

namespace {

/// Lets a request take its course.
constexpr double ReplySeconds = 1;

// Types a code, sends it with the button, and takes the picture once the reply has had its second.
void Enter(ScreenTour& tour, std::string_view code, std::string_view button, std::string_view name) {
    Fill(tour, code);
    tour.Tap(button);
    tour.Shoot(name, ReplySeconds);
}

void ShootBeforeAccount(ScreenTour& tour, StandInServer& server) {
    server.Fault = ServerFault::Offline;
    tour.Open();
    tour.Visit("Réglages", "settings-offline");
    tour.Tap("Retour");
    tour.Visit("Classements", "ranks-offline");
    tour.Visit("Mes amis", "ranks-friends-offline");
    tour.Tap("Le monde");

    // The silent server keeps the page loading for one picture. The fault is then lifted without
    // leaving the page, so the next picture shows what that same page turns into.
    server.Fault = ServerFault::Silent;
    tour.Visit("Sept nuits", "ranks-loading");
    server.Fault = ServerFault::None;
    tour.Shoot("ranks-empty", ReplySeconds);
    server.Fault = ServerFault::Failing;
    tour.Visit("Nuit du jour", "ranks-server-error");
    server.Fault = ServerFault::None;
    tour.Tap("Retour");
}

// The day's night is played first, so that the player has a result of their own when the ranking
// opens. Of the codes followed, two belong to rivals and the third is a fixed one.
void ShootRanks(ScreenTour& tour, const Rivals& rivals) {
    tour.Tap("Nuit du jour");
    AwaitMorning(tour);
    tour.Visit("Le classement", "ranks-daily");
    tour.ShootScrolled("ranks-daily-end");
    tour.Visit("Sept nuits", "ranks-weekly");
    tour.Visit("Changer", "ranks-rename");
    tour.Tap("Annuler");

    tour.Visit("Mes amis", "ranks-friends-none");
    Enter(tour, "AB", "Suivre", "ranks-friends-bad-code");
    for (const std::string& code : {rivals[0].FriendCode, rivals[1].FriendCode, std::string("K7M2Q9")}) {
        Fill(tour, code);
        tour.Tap("Suivre");
        tour.Seconds(ReplySeconds);
    }
    tour.Shoot("ranks-friends");
    tour.Tap("Retour");
}

void ShootRecovery(ScreenTour& tour, const Rivals& rivals) {
    namespace RecoveryCode = Run::Online::RecoveryCode;
    tour.Host().Send(Engine::AppEvent::WentToBackground); // which sends the copy at once
    tour.Host().Send(Engine::AppEvent::CameToForeground);
    tour.Visit("Réglages", "settings");
    tour.Tap("Afficher mon code");
    Fill(tour, RecoveryCode::Format(rivals[0].RecoveryCode));
    tour.ShootScrolled("settings-codes", 0.4f);
    tour.ShootScrolled("settings-end");

    // Three codes for three answers: a newly generated one, the player's own, and a rival's. The
    // rival's comes last because it alone is confirmed, and the player's own must be read from the
    // profile before that.
    Enter(tour, RecoveryCode::Generate(), "Reprendre", "dialog-recovery-refused");
    tour.Tap("Continuer");
    Enter(tour, tour.Flow().Profile().Account.RecoveryCode, "Reprendre", "dialog-recovery-own");
    tour.Tap("Continuer");
    Enter(tour, rivals[0].RecoveryCode, "Reprendre", "dialog-recovery-confirm");
    tour.Visit("Reprendre", "dialog-recovery-done");
}

void ShootUpdate(ScreenTour& tour, StandInServer& server, StandInInstaller& installer) {
    // Set before the restart, so that the game finds the release when it opens.
    server.Release = StandInServer::NewRelease(false);
    tour.Restart();
    tour.Open();
    tour.Shoot("home-update");
    TryTap(tour, "Version");
    tour.Shoot("update-offer");
    tour.Tap("Télécharger");
    tour.Shoot("update-download", 1.2);

    const auto shootWhenShown = [&](std::string_view title, std::string_view name) {
        Await(tour, title);
        tour.Shoot(name);
    };
    // The download pictured above must still be running here, or there would be nothing to
    // interrupt.
    server.Fault = ServerFault::Offline;
    shootWhenShown("Téléchargement interrompu", "update-interrupted");
    server.Fault = ServerFault::None;
    // Assigned in place, as the game's bridge was taught with this very object. The two refusals
    // are lifted one at a time, first the package and then the permission, so that each gets its
    // page.
    installer = {.IsAllowed = false, .FindsPackageWhole = false};
    tour.Tap("Réessayer");
    shootWhenShown("Fichier incomplet", "update-incomplete");
    installer.FindsPackageWhole = true;
    tour.Tap("Télécharger de nouveau");
    shootWhenShown("Ton accord", "update-permission");
    tour.Tap("Donner mon accord");
    installer.IsAllowed = true;
    // Stands for the player's return from the system's settings, which is when the page learns of
    // the permission.
    tour.Host().Send(Engine::AppEvent::GainedFocus);
    shootWhenShown("Prêt à installer", "update-ready");
    installer.Opens = false;
    tour.Visit("Installer", "update-refused");

    server.Release = StandInServer::NewRelease(true);
    for (int line = 1; line <= 60; ++line)
        server.Release.Notes += fmt::format("\nNouveauté numéro {}.", line);
    tour.Restart();
    tour.Open();
    tour.Shoot("update-required");
}

}

void GalleryRooms::Online(Gallery& gallery) {
    const auto server = std::make_shared<StandInServer>();
    // Declared before the tour and so destroyed after it, which keeps it alive for as long as the
    // game can call it.
    StandInInstaller installer;
    ScreenTour tour(gallery, HeadlessGame::Veteran(4), StandInServer::Data());
    tour.Host().SetNetwork(server);
    installer.Teach(tour.Host().Bridge());

    ShootBeforeAccount(tour, *server);
    // The rivals come only now, because "ranks-empty" needs a server that has none.
    const Rivals rivals = server->AddRivals(30, Core::LocalClock::Now(tour.Host()));
    ShootRanks(tour, rivals);
    ShootRecovery(tour, rivals);
    ShootUpdate(tour, *server, installer);
}

}
