#pragma once

#include "Scripts/Run/Progress/IProfileStore.h"

#include <filesystem>

namespace Engine {
class Host;
}

namespace Kovalune::Run::Progress {

/// Keeps the profile in one file, which every save replaces in one step. A file that cannot be read is set aside for
/// support, never overwritten. Failures are `std::filesystem::filesystem_error`s.
class JsonProfileStore final : public IProfileStore {
public:
    /// The largest file read. A profile is a few kilobytes, and one that the server can keep is under 1 MiB as
    /// compact JSON, which the indented file makes at most about 2.3 times larger (a list of one-letter ids); a
    /// larger file is not the game's, and is set aside like any other that cannot be read.
    static constexpr std::size_t MaxBytes = 8 << 20;

    /// The host's clock dates the files that are set aside.
    JsonProfileStore(const Engine::Host& host, const std::filesystem::path& directory, std::string_view fileName);

    /// "profil.json" in the host's data folder.
    static JsonProfileStore Default(const Engine::Host& host);

    /// Throws only when an unreadable file cannot be set aside. `Save` and `Delete` then try that again first, and
    /// fail for as long as it does.
    std::optional<PlayerProfile> Load() override;
    void Save(const PlayerProfile& profile) override;
    void Delete() override;

private:
    void SetAsideIfUnreadable();

    const Engine::Host& _host;
    std::filesystem::path _path;
    std::optional<std::string> _unreadable; // why, while such a file is still at the path
};

}
