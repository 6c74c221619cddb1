#include "Tests/Support/Server/ServerProcess.h"

namespace Kovalune::Server::Tests {

namespace {

std::vector<std::string> Command(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), KOVALUNE_SERVER_PROGRAM);
    return arguments;
}

}

ServerProcess::ServerProcess(std::vector<std::string> arguments) : ChildProcess(Command(std::move(arguments))) {}

}
