#include "Engine/Base/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>

namespace Engine {

std::optional<FolderLock> FolderLock::TryTake(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    FileDescriptor opened(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (opened.Number() < 0)
        throw std::filesystem::filesystem_error("cannot open", folder, std::error_code(errno, std::generic_category()));
    // Any other failure means a file system with no locks, which is no reason to keep the player out.
    if (flock(opened.Number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        return std::nullopt;
    return FolderLock(std::move(opened));
}

}
