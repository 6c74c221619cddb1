#pragma once

#include "Engine/Net/HttpClient.h"

namespace Kovalune::App::Updates {

enum class DownloadOutcome { Complete, Cancelled, Failed };

/// Brings a release's package into a folder, one download at a time. A package has its name only once it is whole.
class UpdateDownload final : public Engine::Owner {
public:
    static constexpr const char* PartialSuffix = ".partiel";

    UpdateDownload(Engine::Scene& scene, std::filesystem::path folder) : _scene(scene), _folder(std::move(folder)) {}

    /// Whether this is the https address of an Android package.
    static bool IsSafe(std::string_view url);

    /// Whether a version name, which comes from the server, may go into a file name.
    static bool IsSafeVersion(std::string_view version);

    /// Empty for a version that is not safe.
    std::filesystem::path PackagePath(std::string_view version) const;
    bool HasPackage(std::string_view version) const;

    /// Does nothing while a download runs, or unless the address and the version are both safe.
    Engine::Task<> Fetch(std::string url, std::string version);
    void Cancel();

    /// Deletes the folder, unless a download runs.
    void Clear();

    bool IsRunning() const { return !_request.expired(); }

    /// From 0 to 1. Like the megabytes, it is 0 when no download runs.
    float Progress() const { return Received().Fraction(); }
    float DownloadedMegabytes() const { return static_cast<float>(Received().ReceivedBytes) / (1 << 20); }

    /// Of the last download.
    DownloadOutcome Outcome() const { return _outcome; }

private:
    Engine::HttpProgress Received() const;

    Engine::Scene& _scene;
    std::filesystem::path _folder;
    std::weak_ptr<Engine::HttpWatch> _request; // lives as long as its `Fetch`
    DownloadOutcome _outcome = DownloadOutcome::Failed;
};

}
