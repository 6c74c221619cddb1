#pragma once

#include "Server/Api.h"
#include "Server/Options.h"

#include <future>

namespace httplib {
class Server;
}

namespace Kovalune::Server {

/// Serves an Api over HTTP, on threads of its own, for as long as it lives.
class HttpServer {
public:
    /// Returns once requests are being answered. Throws std::runtime_error when it cannot listen there.
    HttpServer(Api& api, Address address);

    /// Finishes the requests in hand.
    ~HttpServer();

    /// With the real port, when the system picked it.
    std::string Url() const { return _address.Url(); }

    /// False once the socket has failed.
    bool IsServing() const;

private:
    void Bind();

    Address _address;
    int _socket = -1;
    std::unique_ptr<httplib::Server> _http;
    std::future<bool> _serving;
};

}
