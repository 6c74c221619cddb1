#pragma once

#include "Engine/Base/TemporaryFolder.h"
#include "Tests/Support/Server/ServerProcess.h"

#include <optional>

namespace Tests {

/// The real game server, running on a free loopback port with an empty database of its own.
class LocalServer {
public:
    /// With the JSON of a release, the server publishes it.
    explicit LocalServer(std::string_view release = {});

    /// What a game's online settings should name.
    const std::string& Url() const { return _url; }
    std::filesystem::path Database() const { return _folder / "server.db"; }

    void Stop() { _process.reset(); }

    /// Brings it back after `Stop`, at the same address and with the same database.
    void Start();

    /// Stops it, and brings it back on a new, empty database, as when an operator replaces or wipes it.
    void Replace();

private:
    Engine::TemporaryFolder _folder;
    std::string _url = "http://127.0.0.1:0";
    std::optional<Kovalune::Server::Tests::ServerProcess> _process;
};

}
