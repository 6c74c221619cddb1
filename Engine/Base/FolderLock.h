#pragma once

#include "Engine/Base/FileDescriptor.h"

#include <filesystem>
#include <optional>

namespace Engine {

/// Claims a folder for one running program. The claim leaves no file, and ends with this object or with the
/// program, however that ends.
class FolderLock {
public:
    /// Makes the folder if need be. Empty when it is already claimed; throws when it cannot be made or opened.
    static std::optional<FolderLock> TryTake(const std::filesystem::path& folder);

private:
    explicit FolderLock(FileDescriptor folder) : _folder(std::move(folder)) {}

    FileDescriptor _folder;
};

}
