/*
 * Forwards questions to a Java class through the device bridge, and offers an installer only where
 * that class exists.
 */
#include "Scripts/App/Updates/PackageInstaller.h"

#include "Engine/Base/Log.h"

namespace Kovalune::App::Updates {

bool AndroidPackageInstaller::Ask(const std::string& method, Engine::DeviceArguments arguments) {
    try {
        // The activity goes ahead of the method's own arguments: `install` receives the activity,
        // then the path.
        arguments.insert(arguments.begin(), _bridge.Activity());
        return _bridge.Call<bool>({InstallerClass}, method, arguments);
    } catch (const Engine::BridgeError& failure) {
        Engine::Log::Warning("[Version] L'installateur ne répond pas ({}) : {}", method, failure.what());
        return false;
    }
}

std::unique_ptr<IPackageInstaller> PackageInstallers::ForThisDevice(Engine::DeviceBridge& bridge) {
    if (!bridge.HasClass(AndroidPackageInstaller::InstallerClass))
        return nullptr;
    return std::make_unique<AndroidPackageInstaller>(bridge);
}

}
