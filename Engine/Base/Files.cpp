/*
 * Reads and writes whole files through POSIX descriptors, turning each failed call into a
 * `filesystem_error` that carries its errno. Descriptors close themselves, so a throw at any step
 * leaks none. The plain write truncates the file in place, while the replacement goes through a
 * synced temporary file and a rename. Two lookups of well-known folders follow at the end.
 */
#include "Engine/Base/Files.h"

#include "Engine/Base/FileDescriptor.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>

#include <array>
#include <cerrno>
#include <fstream>
#include <iomanip>
#include <sstream>

namespace Engine::Files {

namespace fs = std::filesystem;

namespace {

constexpr mode_t Private = S_IRUSR | S_IWUSR;
constexpr mode_t Shared = Private | S_IRGRP | S_IROTH;

// Reads errno, so call it straight after the failed call, before anything else can change it.
[[noreturn]] void Fail(const char* step, const fs::path& path) {
    throw fs::filesystem_error(step, path, std::error_code(errno, std::generic_category()));
}

FileDescriptor Open(const fs::path& path, int flags, mode_t mode = 0) {
    FileDescriptor file(open(path.c_str(), flags | O_CLOEXEC, mode));
    if (file.Number() < 0)
        Fail("cannot open", path);
    return file;
}

// Made absolute first, because a bare name such as "a.json" has an empty parent path.
fs::path FolderOf(const fs::path& path) {
    return fs::absolute(path).parent_path();
}

FileDescriptor Create(const fs::path& path, mode_t mode) {
    fs::create_directories(FolderOf(path));
    return Open(path, O_WRONLY | O_CREAT | O_TRUNC, mode);
}

void WriteAll(const FileDescriptor& file, std::string_view contents, const fs::path& path) {
    // One call may take only part of the text: if 4 of 10 bytes are written, the next turn sends
    // the other 6. A call interrupted by a signal is simply repeated.
    while (!contents.empty()) {
        const ssize_t written = write(file.Number(), contents.data(), contents.size());
        if (written >= 0)
            contents.remove_prefix(static_cast<std::size_t>(written));
        else if (errno != EINTR)
            Fail("cannot write", path);
    }
}

void Sync(const FileDescriptor& file, const fs::path& path) {
    if (fsync(file.Number()) != 0)
        Fail("cannot sync", path);
}

/// Up to `maxBytes`, and one more when there is more: a file may grow after it was measured.
std::string ReadAll(const FileDescriptor& file, const fs::path& path, std::size_t maxBytes) {
    std::string contents;
    std::array<char, 65536> block;
    while (contents.size() <= maxBytes) {
        // With a limit of 100 and 100 bytes already read, this still asks for 1 more. Getting it
        // makes 101 and ends the loop, which tells the caller that the file is too large.
        const std::size_t wanted = std::min(block.size(), maxBytes + 1 - contents.size());
        const ssize_t count = read(file.Number(), block.data(), wanted);
        if (count == 0)
            break;
        if (count > 0)
            contents.append(block.data(), static_cast<std::size_t>(count));
        else if (errno != EINTR)
            Fail("cannot read", path);
    }
    return contents;
}

[[noreturn]] void Refuse(const std::string& why, const fs::path& path, std::errc reason) {
    throw fs::filesystem_error(why, path, std::make_error_code(reason));
}

}

std::string Read(const fs::path& path) {
    // One less than the greatest size, as ReadAll adds one to its limit.
    return ReadAll(Open(path, O_RDONLY), path, std::string().max_size() - 1);
}

std::string Read(const fs::path& path, std::size_t maxBytes) {
    // Without O_NONBLOCK, opening a named pipe would wait for a writer.
    const FileDescriptor file = Open(path, O_RDONLY | O_NONBLOCK);
    struct stat about {};
    if (fstat(file.Number(), &about) != 0)
        Fail("cannot examine", path);
    if (!S_ISREG(about.st_mode))
        Refuse("not a regular file", path, std::errc::invalid_argument);
    const auto refuseLarger = [&] {
        Refuse(fmt::format("larger than {} bytes", maxBytes), path, std::errc::file_too_large);
    };
    // Refuses by the measured size before reading anything; the check after the read catches a
    // file that grew in between.
    if (static_cast<std::uintmax_t>(about.st_size) > maxBytes)
        refuseLarger();
    std::string contents = ReadAll(file, path, maxBytes);
    if (contents.size() > maxBytes)
        refuseLarger();
    return contents;
}

void Write(const fs::path& path, std::string_view contents) {
    WriteAll(Create(path, Shared), contents, path);
}

void Replace(const fs::path& path, std::string_view contents) {
    // Appends to the whole name, so "a.json" gives "a.json.tmp" in the same folder. A rename
    // cannot cross file systems.
    const fs::path temporary = fs::path(path) += ".tmp";
    const FileDescriptor file = Create(temporary, Private);
    try {
        // A file left by an earlier attempt keeps the mode that it had.
        if (fchmod(file.Number(), Private) != 0)
            Fail("cannot protect", temporary);
        WriteAll(file, contents, temporary);
        // Must come before the rename, or a power cut could leave the new name on contents that
        // never reached the disk.
        Sync(file, temporary);
        fs::rename(temporary, path);
    } catch (const fs::filesystem_error&) {
        // The exception already holds its error code, so a failure here cannot hide the first one.
        unlink(temporary.c_str());
        throw;
    }
    // The rename is a change to the folder, which needs its own sync to outlast a power cut. If
    // this throws, the new contents are already in place.
    Sync(Open(FolderOf(path), O_RDONLY | O_DIRECTORY), FolderOf(path));
}

fs::path ProgramFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

std::filesystem::path VideosFolder() {
    const char* home = std::getenv("HOME");
    if (!home || !*home)
        return {};
    const char* settings = std::getenv("XDG_CONFIG_HOME");
    // An unset or empty setting falls back to ".config" in the home folder. If the file cannot be
    // opened, the loop reads no line and "Videos" is returned.
    std::ifstream folders((settings && *settings ? settings : home + std::string("/.config")) + "/user-dirs.dirs");

    // The line reads XDG_VIDEOS_DIR="$HOME/Vidéos", or names an absolute path.
    constexpr std::string_view UnderHome = "$HOME/";
    for (std::string line; std::getline(folders, line);) {
        std::istringstream words(line);
        std::string key, folder;
        // Reading through `std::quoted` removes the quotes and escapes. An absolute folder
        // replaces the home path when joined to it, so both forms share one return.
        if (std::getline(words, key, '=') && key == "XDG_VIDEOS_DIR" && words >> std::quoted(folder))
            return std::filesystem::path(home) / folder.substr(folder.starts_with(UnderHome) ? UnderHome.size() : 0);
    }
    return std::filesystem::path(home) / "Videos";
}

}
