#pragma once

#include "Server/Boards.h"
#include "Server/Release.h"
#include "Server/Reply.h"
#include "Server/Reports.h"

#include <mutex>

namespace Kovalune::Server {

/// Everything that the endpoints read and write.
struct Store {
    Store(const std::string& databasePath, ReleaseInfo release) : Database(databasePath), Release(std::move(release)) {}

    Server::Database Database;
    Server::Accounts Accounts{Database};
    Server::Boards Boards{Database};
    Server::Reports Reports{Database};
    ReleaseInfo Release;
};

/// The eight endpoints, from a request's text to its reply's. It knows nothing of sockets.
class Api {
public:
    static constexpr std::size_t MaxBodyBytes = std::size_t{1} << 20;

    /// Throws std::runtime_error when the database cannot be used.
    explicit Api(const std::string& databasePath, ReleaseInfo release = {})
        : _store(databasePath, std::move(release)) {}

    /// Answers one request, from any thread. A success is committed before it is returned; a failure changes nothing.
    Reply Handle(std::string_view method, std::string_view path, std::string_view body);

private:
    std::mutex _mutex; // requests take turns at the store: none needs it for long
    Store _store;
};

/// The reply that tells the player of a refusal.
Reply ReplyTo(const Refusal& refusal);

}
