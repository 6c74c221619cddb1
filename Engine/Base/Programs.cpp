/*
 * Looks programs up on the PATH, and runs them to their end with what they print captured. `Run`
 * makes a pipe, gives its write end to `Start`, drains the read end until no writer is left, and
 * only then collects the exit status. The order matters: a child that fills the pipe blocks until
 * someone reads, so waiting for it first could hang both sides.
 */
#include "Engine/Base/Programs.h"

#include "Engine/Base/FileDescriptor.h"
#include "Engine/Base/Text.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>

#include <array>
#include <cerrno>
#include <sstream>

namespace Engine::Programs {

namespace {

/// The child reads nothing, and prints into `output`, which is closed on our side.
pid_t Start(std::vector<std::string>& command, const std::filesystem::path& folder, FileDescriptor output) {
    // The argument list must end in a null pointer, hence the extra element. The others point into
    // `command`, which must not change before the spawn.
    std::vector<char*> words(command.size() + 1, nullptr);
    std::ranges::transform(command, words.begin(), [](std::string& word) { return word.data(); });

    posix_spawn_file_actions_t setUp;
    posix_spawn_file_actions_init(&setUp);
    posix_spawn_file_actions_addopen(&setUp, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // The duplicates do not inherit close-on-exec, so they survive into the program while the
    // pipe's own descriptors close.
    for (const int stream : {STDOUT_FILENO, STDERR_FILENO})
        posix_spawn_file_actions_adddup2(&setUp, output.Number(), stream);
    if (!folder.empty())
        posix_spawn_file_actions_addchdir_np(&setUp, folder.c_str());

    pid_t child = 0;
    // The error comes back as the result, not through errno.
    const int error = posix_spawnp(&child, words.front(), &setUp, nullptr, words.data(), environ);
    posix_spawn_file_actions_destroy(&setUp);
    if (error != 0)
        throw std::system_error(error, std::generic_category(), "cannot start " + command.front());
    return child;
}

std::string ReadToEnd(const FileDescriptor& input) {
    std::string text;
    std::array<char, 4096> chunk{};
    // An interrupted read is tried again. Any other error ends the text just as the end of the
    // pipe does.
    while (true) {
        const ssize_t count = read(input.Number(), chunk.data(), chunk.size());
        if (count > 0)
            text.append(chunk.data(), count);
        else if (count == 0 || errno != EINTR)
            return text;
    }
}

}

bool IsInstalled(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::istringstream folders(path ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');)
        if (access((std::filesystem::path(folder) / name).c_str(), X_OK) == 0)
            return true;
    return false;
}

void Run(std::vector<std::string> command, const std::filesystem::path& folder) {
    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC) != 0)
        throw std::system_error(errno, std::generic_category(), "cannot make a pipe");
    const FileDescriptor printed(ends[0]);
    const pid_t child = Start(command, folder, FileDescriptor(ends[1]));
    const std::string output = ReadToEnd(printed);

    // Status 0 means a normal exit with code 0; an exit code of 1 or a fatal signal makes it
    // non-zero. If waitpid itself fails, -1 remains and counts as failure.
    int status = -1;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (status != 0)
        throw std::runtime_error(fmt::format("{} failed: {}", command.front(), Text::Trim(output)));
}

}
