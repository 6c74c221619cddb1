#pragma once

#include "Tests/Support/ChildProcess.h"

namespace Kovalune::Server::Tests {

/// The real kovalune-server. The first line of a server that started is its address.
class ServerProcess : public ::Tests::ChildProcess {
public:
    /// `before` comes before the program, a command that runs it as its own: "prlimit --nofile=80" say.
    explicit ServerProcess(std::vector<std::string> arguments, std::vector<std::string> before = {});
};

}
