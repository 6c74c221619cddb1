/*
 * Reads a release file into a ReleaseInfo, key by key, and reports an unreadable file, a wrong
 * shape or a wrong type as a std::runtime_error worded to follow the caller's mention of the file.
 */
#include "Server/Release.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace Kovalune::Server {

namespace {

template <typename Value>
void ReadKey(const nlohmann::json& object, const std::string& key, Value& value) {
    try {
        value = object.value(key, value);
    } catch (const nlohmann::json::type_error&) {
        throw std::runtime_error("\"" + key + "\" has the wrong type");
    }
}

}

ReleaseInfo ReadRelease(const std::string& path) {
    std::ifstream file(path);
    if (!file)
        throw std::runtime_error("it cannot be opened");
    // With exceptions off, malformed JSON gives a discarded value, which is no object, so the
    // check below refuses it too.
    const auto object = nlohmann::json::parse(file, nullptr, false);
    if (!object.is_object())
        throw std::runtime_error("it is not a JSON object");

    ReleaseInfo release;
    ReadKey(object, "versionCode", release.VersionCode);
    ReadKey(object, "versionName", release.VersionName);
    ReadKey(object, "downloadUrl", release.DownloadUrl);
    ReadKey(object, "apkUrl", release.ApkUrl);
    ReadKey(object, "notes", release.Notes);
    ReadKey(object, "required", release.Required);
    return release;
}

}
