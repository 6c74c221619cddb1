/*
 * Ties a scratch folder on disk to the lifetime of one object.
 */
#pragma once

#include <filesystem>

namespace Engine {

/// A new private folder, removed with everything in it.
class TemporaryFolder {
public:
    TemporaryFolder();
    // A copy would delete the same folder, perhaps while the other object still uses it.
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return _path / name; }

private:
    std::filesystem::path _path;
};

}
