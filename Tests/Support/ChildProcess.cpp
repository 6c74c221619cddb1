/*
 * Starts a program with its output and errors in one pipe, which ReadLine reads, and collects its
 * end. A nonzero _id means that the child has not been waited for yet. Wait, Stop and the
 * destructor go by it, so the child is reaped once and no signal goes to an id that the system may
 * have reused.
 */
#include "Tests/Support/ChildProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <stdexcept>
#include <utility>

namespace Tests {

ChildProcess::ChildProcess(std::vector<std::string> command) {
    std::vector<char*> argv;
    for (std::string& word : command)
        argv.push_back(word.data());
    // The array of arguments must end with a null pointer. The others point into command, which
    // lives until the spawn is done.
    argv.push_back(nullptr);

    std::array<int, 2> ends{};
    // O_CLOEXEC keeps the pipe's own descriptors out of the child, which has only the two copies
    // made by dup2.
    if (pipe2(ends.data(), O_CLOEXEC) != 0)
        throw std::runtime_error("cannot make a pipe");
    const auto [readEnd, writeEnd] = ends;
    _output.reset(fdopen(readEnd, "r"));

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, writeEnd, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, writeEnd, STDERR_FILENO);
    const int error = posix_spawnp(&_id, argv.front(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While this copy stayed open, the pipe would never reach its end and ReadLine would hang
    // after the child's exit.
    close(writeEnd);
    if (error != 0)
        throw std::runtime_error("cannot start " + command.front());
}

ChildProcess::~ChildProcess() {
    if (_id != 0) {
        kill(_id, SIGKILL);
        waitpid(_id, nullptr, 0);
    }
}

std::string ChildProcess::ReadLine() {
    std::string line;
    if (!_output)
        return line;
    for (int sign = std::fgetc(_output.get()); sign != EOF && sign != '\n'; sign = std::fgetc(_output.get()))
        line += static_cast<char>(sign);
    return line;
}

int ChildProcess::Wait() {
    if (_id == 0)
        throw std::logic_error("the program has already ended");
    int status = 0;
    waitpid(std::exchange(_id, 0), &status, 0);
    // An exit with status 2 gives 2, and a death by SIGKILL, signal 9, gives -9.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

// Once the child has been waited for, no signal is sent and Wait throws.
int ChildProcess::Stop(int signal) {
    if (_id != 0)
        kill(_id, signal);
    return Wait();
}

}
