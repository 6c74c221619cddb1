/*
 * Loads, saves and deletes the profile as a JSON file, and keeps an unreadable file from being
 * lost. Load notes why reading failed and tries at once to move the file away. If the move throws,
 * the note remains, and Save and Delete start by trying the move again before they touch the path.
 */
#include "Scripts/Run/Progress/JsonProfileStore.h"

#include "Engine/Base/Files.h"
#include "Engine/Base/Json.h"
#include "Engine/Base/Log.h"
#include "Engine/Host/Host.h"

#include <fmt/chrono.h>

namespace Kovalune::Run::Progress {

namespace fs = std::filesystem;

namespace {

/// A name that nothing has yet: when this second's is taken, the next second's.
fs::path SetAsidePath(const fs::path& path, std::chrono::system_clock::time_point now) {
    for (std::time_t stamp = std::chrono::system_clock::to_time_t(now);; ++stamp) {
        fs::path candidate = fmt::format("{}.illisible-{:%Y%m%d%H%M%S}", path.string(), fmt::gmtime(stamp));
        // Looks at the entry itself without following links, so even a broken link counts as a
        // taken name. The rename could otherwise replace something already there.
        if (!fs::exists(fs::symlink_status(candidate)))
            return candidate;
    }
}

}

JsonProfileStore::JsonProfileStore(const Engine::Host& host, const fs::path& directory, std::string_view fileName)
    : _host(host), _path(directory / fileName) {}

JsonProfileStore JsonProfileStore::Default(const Engine::Host& host) {
    return {host, host.App().DataFolder, "profil.json"};
}

std::optional<PlayerProfile> JsonProfileStore::Load() {
    // Forgets an earlier failure, because the file may have changed since and is judged afresh.
    _unreadable.reset();
    PlayerProfile profile;
    try {
        if (!fs::exists(_path))
            return std::nullopt;
        profile = Engine::FromJson<PlayerProfile>(Engine::Files::Read(_path, MaxBytes));
    } catch (const std::exception& failure) {
        // Set before the move: if that throws, this is what makes the next Save or Delete try
        // again.
        _unreadable = failure.what();
        SetAsideIfUnreadable();
        return std::nullopt;
    }
    profile.Repair();
    return profile;
}

void JsonProfileStore::Save(const PlayerProfile& profile) {
    SetAsideIfUnreadable();
    Engine::Files::Replace(_path, Engine::ToJson(profile, true));
}

void JsonProfileStore::Delete() {
    SetAsideIfUnreadable();
    fs::remove(_path);
}

void JsonProfileStore::SetAsideIfUnreadable() {
    if (_unreadable && fs::exists(fs::symlink_status(_path))) {
        const fs::path aside = SetAsidePath(_path, _host.UtcNow());
        fs::rename(_path, aside);
        Engine::Log::Warning("[JsonProfileStore] Profil illisible mis de côté ({}) : {}", aside.string(), *_unreadable);
    }
    // Reached only when the move worked or was not needed, since an exception leaves before this
    // line.
    _unreadable.reset();
}

}
