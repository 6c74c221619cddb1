#pragma once

#include "Engine/Host/Host.h"
#include "Engine/Scene/Scene.h"
#include "Scripts/App/Updates/PackageInstaller.h"
#include "Scripts/App/Updates/UpdateDownload.h"
#include "Scripts/Run/Online/ServerRecords.h"

namespace Kovalune::App {

/// What the game keeps for replacing itself with a newer release.
struct UpdateServices {
    static constexpr const char* UpdatesFolder = "updates";

    explicit UpdateServices(Engine::Scene& scene)
        : Installer(Updates::PackageInstallers::ForThisDevice(scene.Host().Bridge())),
          Download(scene, scene.Host().App().CacheFolder / UpdatesFolder) {}

    std::unique_ptr<Updates::IPackageInstaller> Installer; ///< Null where packages cannot be installed.
    Updates::UpdateDownload Download;
    std::optional<Run::Online::ReleaseInfo> Release; ///< Only one that is newer than this app.
    bool AwaitsInstallPermission = false;            ///< The player is on the system's page for it.
};

}
