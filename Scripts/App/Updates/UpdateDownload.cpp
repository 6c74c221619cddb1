/*
 * Downloads a package under a temporary name and renames it once the transfer succeeds. `Fetch`
 * shares a watch with the HTTP client, while the object keeps a weak reference to it: through that
 * reference it knows whether a download runs, reads its progress and asks it to stop.
 */
#include "Scripts/App/Updates/UpdateDownload.h"

#include "Engine/Base/Text.h"
#include "Engine/Host/Host.h"
#include "Engine/Net/Address.h"
#include "Engine/Scene/Scene.h"

namespace Kovalune::App::Updates {

namespace fs = std::filesystem;

namespace {

/// Keeps the screen on for as long as it lives, then gives it its own setting back.
class StayAwake {
public:
    // `_before` is read before the body changes the setting; otherwise the destructor would
    // restore the wrong value.
    explicit StayAwake(Engine::Host& host) : _host(host), _before(host.KeepsScreenAwake()) {
        host.SetKeepsScreenAwake(true);
    }
    // A copy would restore the setting a second time, possibly too early.
    StayAwake(const StayAwake&) = delete;
    StayAwake& operator=(const StayAwake&) = delete;
    ~StayAwake() { _host.SetKeepsScreenAwake(_before); }

private:
    Engine::Host& _host;
    bool _before;
};

}

bool UpdateDownload::IsSafe(std::string_view url) {
    const std::optional<Engine::Address> address = Engine::Address::Parse(url);
    return address && address->Scheme == "https" && Engine::Text::ToLower(address->Path).ends_with(".apk");
}

bool UpdateDownload::IsSafeVersion(std::string_view version) {
    // No slash or backslash is in this set, so the name stays directly inside `_folder`: "1.4.2"
    // gives "Kovalune-1.4.2.apk".
    constexpr std::string_view Allowed = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.+_-";
    return !version.empty() && version.find_first_not_of(Allowed) == version.npos;
}

fs::path UpdateDownload::PackagePath(std::string_view version) const {
    return IsSafeVersion(version) ? _folder / fmt::format("Kovalune-{}.apk", version) : fs::path();
}

bool UpdateDownload::HasPackage(std::string_view version) const {
    // With an error code, an unreadable path gives false instead of throwing.
    std::error_code unreadable;
    return IsSafeVersion(version) && fs::is_regular_file(PackagePath(version), unreadable);
}

Engine::Task<> UpdateDownload::Fetch(std::string url, std::string version) {
    if (IsRunning() || !IsSafe(url) || !IsSafeVersion(version))
        co_return;
    const auto watch = std::make_shared<Engine::HttpWatch>();
    _request = watch;
    // Stands unless a later line replaces it, so the exception path needs no assignment.
    _outcome = DownloadOutcome::Failed;

    // Lives in the coroutine's frame, so the setting comes back however the download ends.
    const StayAwake awake(_scene.Host());
    const fs::path package = PackagePath(version);
    const Engine::HttpRequest request{.Url = url, .DownloadTo = package.string() + PartialSuffix};
    try {
        fs::create_directories(_folder);
        const Engine::HttpReply reply = co_await _scene.System<Engine::HttpClient>().Send(request, watch);
        if (reply.IsSuccess()) {
            // Throws on failure, so `Complete` is not reached unless the package has its final
            // name.
            fs::rename(request.DownloadTo, package);
            _outcome = DownloadOutcome::Complete;
        } else if (watch->Cancelled) {
            _outcome = DownloadOutcome::Cancelled;
        } else {
            Engine::Log::Info("[Version] Téléchargement interrompu : {}", reply.Error);
        }
    } catch (const fs::filesystem_error& failure) {
        Engine::Log::Warning("[Version] Téléchargement impossible à enregistrer : {}", failure.what());
        std::error_code ignored;
        fs::remove(request.DownloadTo, ignored);
    }
}

void UpdateDownload::Cancel() {
    // Only a request: `Fetch` records the outcome when the reply comes. Once it has ended, `lock`
    // gives null and nothing happens.
    if (const auto watch = _request.lock())
        watch->Cancelled = true;
}

void UpdateDownload::Clear() {
    if (IsRunning())
        return;
    std::error_code failure;
    // A folder that does not exist is not a failure here.
    fs::remove_all(_folder, failure);
    if (failure)
        Engine::Log::Warning("[Version] Ancien téléchargement impossible à effacer : {}", failure.message());
}

Engine::HttpProgress UpdateDownload::Received() const {
    const auto watch = _request.lock();
    return watch ? watch->Progress : Engine::HttpProgress();
}

}
