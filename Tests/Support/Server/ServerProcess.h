#pragma once

#include "Tests/Support/ChildProcess.h"

namespace Kovalune::Server::Tests {

/// The real kovalune-server. The first line of a server that started is its address.
class ServerProcess : public ::Tests::ChildProcess {
public:
    explicit ServerProcess(std::vector<std::string> arguments);
};

}
