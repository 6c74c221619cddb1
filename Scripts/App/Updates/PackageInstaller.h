#pragma once

#include "Engine/Host/DeviceBridge.h"

#include <filesystem>

namespace Kovalune::App::Updates {

/// The device's way of installing a newer package of the game.
class IPackageInstaller {
public:
    virtual ~IPackageInstaller() = default;

    /// Whether the system lets this app install packages.
    virtual bool IsAllowed() = 0;

    /// Whether the file is a whole package of the game, newer than the one installed.
    virtual bool IsNewVersion(const std::filesystem::path& package) = 0;

    /// Opens the system's page for that permission. True when it opened.
    virtual bool AskPermission() = 0;

    /// True when the system's installer opened; it then asks the player to confirm.
    virtual bool Install(const std::filesystem::path& package) = 0;
};

/// Asks the game's own Android class. A failure on that side is logged, and the answer is then no.
class AndroidPackageInstaller final : public IPackageInstaller {
public:
    static constexpr const char* InstallerClass = "com.kovalune.updates.ApkInstaller";

    explicit AndroidPackageInstaller(Engine::DeviceBridge& bridge) : _bridge(bridge) {}

    bool IsAllowed() override { return Ask("isAllowed"); }
    bool IsNewVersion(const std::filesystem::path& package) override { return Ask("isNewVersion", {package.string()}); }
    bool AskPermission() override { return Ask("askPermission"); }
    bool Install(const std::filesystem::path& package) override { return Ask("install", {package.string()}); }

private:
    bool Ask(const std::string& method, Engine::DeviceArguments arguments = {});

    Engine::DeviceBridge& _bridge;
};

namespace PackageInstallers {

/// Null on a device that installs no packages, such as a desktop.
std::unique_ptr<IPackageInstaller> ForThisDevice(Engine::DeviceBridge& bridge);

}

}
