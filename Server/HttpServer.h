#pragma once

#include "Server/Api.h"
#include "Server/Options.h"

#include <memory>

namespace Kovalune::Server {

/// Serves an Api over HTTP, for as long as it lives. A few event loops hold every connection, thousands of them if
/// need be, and hand each whole request to the Api's threads, so that a slow client or a slow request stalls no one.
///
/// Made for the open internet: a request must come whole within a deadline from its first byte, its headers and body
/// are bounded, an address may hold only a few connections, and no reply is ever cut into byte ranges.
class HttpServer {
public:
    /// Returns once requests are being answered. Throws std::runtime_error when it cannot listen there. Connections
    /// from `proxy` are a TLS proxy's: they are not counted against one address, and the address of the player is
    /// the last one in their X-Forwarded-For. An address of IPv6 counts as its whole /64, which one host may hold.
    HttpServer(Api& api, Address address, const std::string& proxy = {});

    /// Finishes the requests in hand.
    ~HttpServer();

    /// With the real port, when the system picked it.
    std::string Url() const { return _address.Url(); }

private:
    class Daemon;

    Address _address;
    std::unique_ptr<Daemon> _daemon;
};

}
