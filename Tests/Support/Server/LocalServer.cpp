/*
 * Runs the server as a child process and learns its address from the first line it prints.
 */
#include "Tests/Support/Server/LocalServer.h"

#include "Engine/Base/Files.h"

namespace Tests {

namespace {

constexpr std::string_view Scheme = "http://";
constexpr const char* ReleaseFile = "release.json";

}

LocalServer::LocalServer(std::string_view release) {
    if (!release.empty())
        Engine::Files::Write(_folder / ReleaseFile, release);
    Start();
}

void LocalServer::Start() {
    // The first start asks for port 0, for which the system picks a free one. The printed address
    // then replaces `_url`, so a later start asks for that same port.
    std::vector<std::string> arguments{"--db", Database(), "--listen", _url.substr(Scheme.size())};
    if (exists(_folder / ReleaseFile))
        arguments.insert(arguments.end(), {"--release", _folder / ReleaseFile});
    const std::string firstLine = _process.emplace(std::move(arguments)).ReadLine();
    if (!firstLine.starts_with(Scheme))
        throw std::runtime_error("the server did not start: " + firstLine);
    _url = firstLine;
}

void LocalServer::Replace() {
    Stop();
    // SQLite's side files go too, or the new database would meet the old one's journal.
    for (const char* suffix : {"", "-wal", "-shm", "-journal"})
        std::filesystem::remove(Database() += suffix);
    Start();
}

}
