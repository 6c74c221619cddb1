#include "Server/HttpServer.h"

#include <httplib.h>

namespace Kovalune::Server {

namespace {

using httplib::Request;
using httplib::Response;
using Routing = httplib::Server::HandlerResponse;

/// A worker is held for as long as its phone takes to send, so there are more workers than cores.
constexpr std::size_t Workers = 32;

/// How long a connection may wait before it begins its request. Stopping waits for these too.
constexpr int IdleSeconds = 2;

/// An oversized body is read on and dropped, up to here: hanging up on a client that is still sending would lose it
/// the answer.
constexpr std::size_t MaxReadBytes = 16 * Api::MaxBodyBytes;

/// Longer than any endpoint's. The library matches routes with std::regex, which recurses for each character.
constexpr std::size_t MaxPathBytes = 64;

void Send(const Reply& reply, Response& response) {
    response.status = static_cast<int>(reply.Status);
    response.set_content(reply.Body, "application/json; charset=utf-8");
}

/// Reads the body here, because the library's own limit sees neither chunked nor compressed ones.
Reply AnswerPost(Api& api, const Request& request, const httplib::ContentReader& readBody) {
    if (request.is_multipart_form_data())
        return ReplyTo(Refusal::Unreadable());

    std::string body;
    std::size_t received = 0;
    const bool isWhole = readBody([&](const char* bytes, std::size_t count) {
        received += count;
        if (received <= Api::MaxBodyBytes)
            body.append(bytes, count);
        return received <= MaxReadBytes;
    });
    if (received > Api::MaxBodyBytes)
        return ReplyTo(Refusal::TooLarge());
    return isWhole ? api.Handle(request.method, request.path, body) : ReplyTo(Refusal::Unreadable());
}

void Route(httplib::Server& http, Api& api) {
    // Only a POST has its body read; anything else is answered from its first line.
    http.set_pre_routing_handler([&api](const Request& request, Response& response) {
        if (!request.ranges.empty()) // the library would copy the reply once for each range
            Send(ReplyTo(Refusal::Unreadable()), response);
        else if (request.method != "POST" || request.path.size() > MaxPathBytes)
            Send(api.Handle(request.method, request.path, {}), response);
        else
            return Routing::Unhandled;
        return Routing::Handled;
    });
    http.Post("[\\s\\S]*", [&api](const Request& request, Response& response, const httplib::ContentReader& readBody) {
        Send(AnswerPost(api, request, readBody), response);
    });
    // What the library turns down by itself gets its French line too.
    http.set_error_handler([](const Request&, Response& response) {
        if (response.body.empty())
            Send({static_cast<HttpStatus>(response.status), ReplyTo(Refusal::Unreadable()).Body}, response);
    });
}

}

HttpServer::HttpServer(Api& api, Address address)
    : _address(std::move(address)), _http(std::make_unique<httplib::Server>()) {
    // The library takes ownership of the pool.
    _http->new_task_queue = [] { return new httplib::ThreadPool(Workers); };
    // A game speaks about once a minute: a connection kept open would only hold a worker.
    _http->set_keep_alive_max_count(1);
    _http->set_keep_alive_timeout(IdleSeconds);
    _http->set_tcp_nodelay(true);
    Route(*_http, api);
    Bind();

    _serving = std::async(std::launch::async, [this] { return _http->listen_after_bind(); });
    // The library ignores a stop that comes before its loop has begun.
    while (!_http->is_running() && IsServing())
        std::this_thread::yield();
}

HttpServer::~HttpServer() {
    _http->stop();
    _serving.wait();
}

bool HttpServer::IsServing() const {
    return _serving.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

void HttpServer::Bind() {
    // In place of the library's SO_REUSEPORT, with which a second server would silently share the port.
    _http->set_socket_options([this](int socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        _socket = socket;
    });

    const std::string wanted = Url();
    if (_address.Port == 0)
        _address.Port = _http->bind_to_any_port(_address.Host);
    else if (!_http->bind_to_port(_address.Host, _address.Port))
        _address.Port = -1;
    if (_address.Port < 0)
        throw std::runtime_error("cannot listen on " + wanted + ": the port is taken, or the host is not this machine");

    // The library queues only five connections, and the sixth of a burst would wait a second to try again.
    listen(_socket, SOMAXCONN);
}

}
