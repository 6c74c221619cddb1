/*
 * Creates a uniquely named folder on construction and deletes it on destruction.
 */
#include "Engine/Base/TemporaryFolder.h"

#include <cerrno>
#include <cstdlib>

namespace Engine {

namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder() {
    std::string name = fs::temp_directory_path() / "scratch-XXXXXX";
    // Replaces the six X's in place, so `name` then holds the real path.
    if (!mkdtemp(name.data()))
        throw fs::filesystem_error("cannot create", name, std::error_code(errno, std::generic_category()));
    _path = name;
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code, a failed removal does not throw from the destructor.
    std::error_code ignored;
    fs::remove_all(_path, ignored);
}

}
