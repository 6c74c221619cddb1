/*
 * Builds the command line of the server's process: the words of `before`, the program, then its
 * arguments.
 */
#include "Tests/Support/Server/ServerProcess.h"

namespace Kovalune::Server::Tests {

namespace {

std::vector<std::string> Command(std::vector<std::string> arguments, std::vector<std::string> before) {
    // The program goes in front first, so that `before` lands ahead of it.
    arguments.insert(arguments.begin(), KOVALUNE_SERVER_PROGRAM);
    arguments.insert(arguments.begin(), before.begin(), before.end());
    return arguments;
}

}

ServerProcess::ServerProcess(std::vector<std::string> arguments, std::vector<std::string> before)
    : ChildProcess(Command(std::move(arguments), std::move(before))) {}

}
