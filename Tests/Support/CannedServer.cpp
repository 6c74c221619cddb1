/*
 * Serves one fixed string of bytes to whoever connects, one connection at a time, on its own
 * thread. The constructor is listening before it starts that thread, so the URL works as soon as
 * the object exists. For each connection, Serve reads a request, records it under the mutex, sends
 * the bytes, then hangs up or keeps the connection open. Shutting down the listener makes accept
 * fail, which ends the thread.
 */
#include "Tests/Support/CannedServer.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <sys/socket.h>

#include <array>

namespace Tests {

namespace {

bool IsWhole(const std::string& request) {
    constexpr std::string_view HeadEnd = "\r\n\r\n";
    constexpr std::string_view LengthHeader = "Content-Length: ";
    const std::size_t headEnd = request.find(HeadEnd);
    if (headEnd == request.npos)
        return false;
    const std::size_t header = request.find(LengthHeader);
    // A request without the header counts as having no body. stoul stops at the line's end, so the
    // text after the number does no harm.
    const std::size_t length = header == request.npos ? 0 : std::stoul(request.substr(header + LengthHeader.size()));
    return request.size() >= headEnd + HeadEnd.size() + length;
}

std::string ReadRequest(int connection) {
    std::string request;
    std::array<char, 4096> block;
    while (!IsWhole(request)) {
        const ssize_t count = recv(connection, block.data(), block.size(), 0);
        // A client that leaves early ends the read, and what it sent until then is returned.
        if (count <= 0)
            break;
        request.append(block.data(), count);
    }
    return request;
}

}

CannedServer::CannedServer(std::string bytes, Then then) : _listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* const generic = reinterpret_cast<sockaddr*>(&address);
    // No port is set, so bind picks one, and getsockname writes it into address for the URL below.
    if (bind(_listener.Number(), generic, size) != 0 || listen(_listener.Number(), SOMAXCONN) != 0 ||
        getsockname(_listener.Number(), generic, &size) != 0)
        throw std::runtime_error("cannot listen on loopback");
    _url = fmt::format("http://127.0.0.1:{}", ntohs(address.sin_port));
    _thread = std::jthread([this, reply = std::move(bytes), then] { Serve(reply, then); });
}

// The thread is the last member and so the first destroyed: it is joined while the listener, mutex
// and requests still exist. Without the shutdown, that join could wait in accept forever.
CannedServer::~CannedServer() {
    shutdown(_listener.Number(), SHUT_RDWR); // ends the thread's wait for a connection
}

std::string CannedServer::Reply(int status, std::string_view body, std::string_view headers) {
    return fmt::format("HTTP/1.1 {} Canned\r\nContent-Length: {}\r\n{}\r\n{}", status, body.size(), headers, body);
}

// Gives a copy, since the thread may add a request while the caller reads.
std::vector<std::string> CannedServer::Requests() const {
    const std::scoped_lock lock(_mutex);
    return _requests;
}

void CannedServer::Serve(const std::string& bytes, Then then) {
    std::vector<Engine::FileDescriptor> stalled;
    while (true) {
        Engine::FileDescriptor connection(accept4(_listener.Number(), nullptr, nullptr, SOCK_CLOEXEC));
        if (connection.Number() < 0)
            return;
        std::string request = ReadRequest(connection.Number());
        {
            // Recorded before the reply is sent, so a client that has its answer finds its request
            // in the list.
            const std::scoped_lock lock(_mutex);
            _requests.push_back(std::move(request));
        }
        send(connection.Number(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
        // Moving the connection here keeps it open until Serve returns; otherwise it closes at the
        // end of this pass.
        if (then == Then::Stalls)
            stalled.push_back(std::move(connection));
    }
}

}
