/*
 * Leads the player from the news of a release to the system's installer. CheckForUpdate fills
 * _updates->Release, which the later steps dereference unchecked, and BuildUpdates must have run
 * before any of them. PresentUpdate, StartUpdate, DownloadUpdate and InstallUpdate then follow one
 * another, mostly through dialogs whose button calls the next step. Where the app cannot install
 * by itself, StartUpdate opens the release's web page instead.
 */
#include "Engine/Base/Text.h"
#include "Scripts/App/Flow/Interface.h"
#include "Scripts/App/Flow/OnlineServices.h"
#include "Scripts/App/Flow/UpdateServices.h"
#include "Scripts/App/GameFlow.h"
#include "Scripts/App/Online/ServerException.h"
#include "Scripts/Run/Online/AppVersion.h"
#include "Scripts/Run/Online/SitePages.h"

namespace Kovalune::App {

using Run::Online::ReleaseInfo;
using Updates::DownloadOutcome;
using Updates::UpdateDownload;

void GameFlow::BuildUpdates() {
    _updates = std::make_unique<UpdateServices>(Scene());
}

// False as long as no release has been found, so it can be asked at any time after BuildUpdates.
bool GameFlow::UpdateIsRequired() const {
    return _updates->Release && _updates->Release->Required;
}

// Needs a release in place. The installer can be null, and the address and version name come from
// the server, so both are checked before they reach Fetch and PackagePath.
bool GameFlow::CanInstallUpdate() const {
    const ReleaseInfo& release = *_updates->Release;
    return _updates->Installer && UpdateDownload::IsSafe(release.ApkUrl) &&
           UpdateDownload::IsSafeVersion(release.VersionName);
}

Engine::Task<> GameFlow::CheckForUpdate() {
    if (!_online->Game.IsAvailable())
        co_return;
    ReleaseInfo latest;
    try {
        latest = co_await _online->Game.LatestRelease();
    } catch (const Online::ServerException& failure) {
        // A failed request changes nothing: a release found earlier and a package already
        // downloaded both stay.
        Engine::Log::Info("[Version] {}", failure.what());
        co_return;
    }

    // Kept even when the release is not newer than the running app.
    _publishedPage = latest.DownloadUrl;
    // A release without a download address is passed over too, however new it is. In both cases a
    // package left from an earlier download has no more use.
    if (latest.DownloadUrl.empty() || !Run::Online::AppVersion::IsNewer(latest.VersionName, Host().App().Version)) {
        _updates->Download.Clear();
        co_return;
    }
    // Must be set before PresentUpdate, which returns at once without a release.
    _updates->Release = latest;
    _ui->Home.ShowUpdate(latest.VersionName);
    // PresentUpdate enters the menu state, so even a required release does not break into a night.
    if (latest.Required && _state == GameState::Menu)
        PresentUpdate(); // otherwise it waits for the way home
}

void GameFlow::PresentUpdate() {
    if (!_updates->Release)
        return;
    const ReleaseInfo& release = *_updates->Release;
    Enter(GameState::Menu);

    Lines lines;
    // Notes made only of spaces would otherwise add a blank line to the dialog.
    if (!Engine::Text::Trim(release.Notes).empty())
        lines.push_back(release.Notes);
    lines.emplace_back("Ta partie est gardée : la nouvelle version s'installe par dessus celle-ci.");
    // Only chooses the button's label. StartUpdate looks for the package again when the button is
    // pressed.
    const bool downloaded = _updates->Download.HasPackage(release.VersionName);
    PresentUpdateStep(release.Required ? "Nouvelle version à installer" : "Nouvelle version", lines,
                      Primary(downloaded ? "Installer" : "Télécharger", &GameFlow::StartUpdate));
}

void GameFlow::PresentUpdateStep(std::string_view title, const Lines& lines, UI::MessageAction action) {
    Actions actions{std::move(action)};
    // A required release gets no way to put it off: the dialog then holds the given action alone.
    if (!UpdateIsRequired())
        actions.push_back(Secondary("Plus tard", &GameFlow::GoHome));
    Present(title, "Version " + _updates->Release->VersionName, lines, actions);
}

void GameFlow::StartUpdate() {
    if (!CanInstallUpdate())
        OpenReleasePage();
    else if (_updates->Download.HasPackage(_updates->Release->VersionName))
        InstallUpdate();
    else
        DownloadUpdate();
}

/// The download outlives its dialog: a player who comes back to it follows the same one.
Engine::Task<> GameFlow::DownloadUpdate() {
    const ReleaseInfo& release = *_updates->Release;
    UpdateDownload& download = _updates->Download;
    UI::MessageScreen& dialog = _ui->Message;
    Present("Téléchargement", "Version " + release.VersionName, {"Garde le jeu ouvert jusqu'à la fin."},
            {{"Annuler", [&download] { download.Cancel(); }}});
    // All the steps share one message screen, so its being visible is not enough. The presentation
    // number, noted right after Present, tells whether another message has taken the place of this
    // one.
    const auto isShown = [&dialog, presentation = dialog.Presentation()] {
        return dialog.IsVisible() && dialog.Presentation() == presentation;
    };

    download.Fetch(release.ApkUrl, release.VersionName);
    while (download.IsRunning() && isShown()) {
        // Progress is a fraction: 0.42 with 12.6 megabytes received reads "42 %, 13 Mo reçus".
        dialog.ShowProgress(download.Progress(), fmt::format("{:.0f} %, {:.0f} Mo reçus", download.Progress() * 100,
                                                             download.DownloadedMegabytes()));
        co_await NextFrame();
    }
    // The player has gone elsewhere, and the outcome must not pull them out of it. PresentUpdate
    // offers to install the package if it is there next time.
    if (!isShown())
        co_return;

    switch (download.Outcome()) {
    case DownloadOutcome::Complete: InstallUpdate(); break;
    case DownloadOutcome::Cancelled: GoHome(); break;
    case DownloadOutcome::Failed:
        PresentUpdateStep("Téléchargement interrompu",
                          {"La connexion a été coupée, ou la place manque sur ton téléphone."},
                          Primary("Réessayer", &GameFlow::StartUpdate));
        break;
    }
}

void GameFlow::InstallUpdate() {
    Updates::IPackageInstaller& installer = *_updates->Installer;
    const std::filesystem::path package = _updates->Download.PackagePath(_updates->Release->VersionName);

    if (!installer.IsNewVersion(package)) {
        // Without this, StartUpdate would find the same bad package and come straight back here
        // instead of downloading again.
        _updates->Download.Clear();
        PresentUpdateStep("Fichier incomplet", {"La nouvelle version n'est pas arrivée entière."},
                          Primary("Télécharger de nouveau", &GameFlow::StartUpdate));
    } else if (!installer.IsAllowed()) {
        PresentUpdateStep("Ton accord",
                          {"Android te demande, une seule fois, d'autoriser Kovalune à installer sa nouvelle version.",
                           "Dans la page qui s'ouvre, active l'autorisation, puis reviens ici."},
                          Primary("Donner mon accord", &GameFlow::AskInstallPermission));
    } else {
        // This dialog stays behind the system's own, for a player who declines and then thinks again.
        PresentUpdateStep("Prêt à installer", {"Android va te demander de confirmer la mise à jour."},
                          Primary("Installer", &GameFlow::InstallUpdate));
        // Called after the dialog is up, so that a refusal to open the installer replaces it with
        // the way to the web page.
        if (!installer.Install(package))
            PresentUpdateStep("Installation impossible",
                              {"Ce téléphone n'a pas ouvert l'installation. Passe par la page du jeu."},
                              Primary("Ouvrir la page", &GameFlow::OpenReleasePage));
    }
}

void GameFlow::AskInstallPermission() {
    // Stays false when the request could not be made, and ResumeUpdate then does nothing.
    _updates->AwaitsInstallPermission = _updates->Installer->AskPermission();
}

void GameFlow::ResumeUpdate() {
    // The exchange lowers the flag whatever the answer, so one request leads to one resumption at
    // most. It is also read first: the installer, which may be null, is touched only after
    // AskInstallPermission has used it.
    if (std::exchange(_updates->AwaitsInstallPermission, false) && _updates->Installer->IsAllowed())
        InstallUpdate();
}

/// The address comes from the server, and the system would open any kind: a local file, another app.
void GameFlow::OpenReleasePage() {
    // The trimmed copy is both the one tested and the one opened.
    const std::string page(Engine::Text::Trim(_updates->Release->DownloadUrl));
    if (Run::Online::SitePages::IsWebPage(page))
        Host().OpenAddress(page);
    else
        Engine::Log::Warning("[Version] La page de la version n'est pas une adresse web.");
}

}
