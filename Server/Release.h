#pragma once

#include <string>

namespace Kovalune::Server {

/// The latest published release of the game. The default value says that there is none.
struct ReleaseInfo {
    int VersionCode = 0;
    std::string VersionName;
    std::string DownloadUrl;
    std::string ApkUrl;
    std::string Notes;
    bool Required = false;
};

/// Reads a JSON object whose keys are the field names ("versionName"...); a missing key keeps its default.
/// Throws std::runtime_error, with the reason, for a file that is anything else.
ReleaseInfo ReadRelease(const std::string& path);

}
