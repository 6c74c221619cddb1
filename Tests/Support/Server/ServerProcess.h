#pragma once

#include <sys/types.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace Kovalune::Server::Tests {

/// The real kovalune-server, as a child process that does not outlive this object.
class ServerProcess {
public:
    explicit ServerProcess(std::vector<std::string> arguments);
    ~ServerProcess();

    /// Waits for the next line of its output or errors, and gives it without its line feed; empty once it has ended.
    /// The first line of a server that started is its address.
    std::string ReadLine();

    /// Waits for its end. Gives its exit status, or minus the signal that killed it.
    int Wait();

    /// Sends it a signal, then waits.
    int Stop(int signal);

private:
    pid_t _id = 0;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> _output{nullptr, std::fclose};
};

}
