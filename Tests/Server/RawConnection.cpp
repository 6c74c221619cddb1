/*
 * Wraps one loopback TCP socket for tests that must control the bytes, the timing and the source
 * address themselves. ReadAll and ReadReply both rest on ReadUntil and differ only in when they
 * have enough. The free functions build a request, exchange it over a short-lived connection and
 * pick the reply apart. The object owns its socket, and -1 marks one that has none, as after a
 * move or Abort.
 */
#include "Tests/Server/RawConnection.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <charconv>
#include <stdexcept>
#include <utility>

namespace Kovalune::Server::Tests {

namespace {

sockaddr_in Loopback(const std::string& address, int port) {
    sockaddr_in where{};
    where.sin_family = AF_INET;
    where.sin_port = htons(static_cast<std::uint16_t>(port));
    // inet_pton gives 0 for malformed text and -1 for an unknown family, so only 1 is success.
    if (inet_pton(AF_INET, address.c_str(), &where.sin_addr) != 1)
        throw std::invalid_argument("not an address: " + address);
    return where;
}

}

RawConnection::RawConnection(int port, const std::string& from, int receiveBytes)
    : _socket(socket(AF_INET, SOCK_STREAM, 0)) {
    // Port 0 leaves the choice of the source port to the system; only the address is fixed.
    const sockaddr_in source = Loopback(from, 0);
    const sockaddr_in server = Loopback("127.0.0.1", port);
    // Has to happen before connect, because the receive window's scale is settled in the
    // handshake.
    if (receiveBytes > 0)
        setsockopt(_socket, SOL_SOCKET, SO_RCVBUF, &receiveBytes, sizeof receiveBytes);
    if (_socket < 0 || bind(_socket, reinterpret_cast<const sockaddr*>(&source), sizeof source) != 0 ||
        connect(_socket, reinterpret_cast<const sockaddr*>(&server), sizeof server) != 0)
        throw std::runtime_error("cannot connect from " + from);
}

RawConnection::RawConnection(RawConnection&& other) noexcept : _socket(std::exchange(other._socket, -1)) {}

// The socket held so far passes to the other object, whose destructor closes it.
RawConnection& RawConnection::operator=(RawConnection&& other) noexcept {
    std::swap(_socket, other._socket);
    return *this;
}

RawConnection::~RawConnection() {
    if (_socket >= 0)
        close(_socket);
}

bool RawConnection::Send(std::string_view bytes) {
    while (!bytes.empty()) {
        // MSG_NOSIGNAL turns a write to a closed connection into an error result instead of a
        // SIGPIPE that would end the tests.
        const ssize_t sent = send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0)
            return false;
        // send may take only a part, so the rest goes out on the next pass.
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

std::string RawConnection::ReadAll(std::chrono::milliseconds wait) {
    return ReadUntil(wait, [](std::string_view) { return false; });
}

std::string RawConnection::ReadReply(std::chrono::milliseconds wait) {
    return ReadUntil(wait, [](std::string_view received) {
        const std::size_t head = received.find("\r\n\r\n");
        if (head == std::string_view::npos)
            return false;
        // A missing header gives npos, which is never below head, and a match inside the body lies
        // beyond it; both leave the length at 0. The 16 is the size of "Content-Length: ".
        const std::size_t field = received.find("Content-Length: ");
        std::size_t length = 0;
        if (field < head)
            std::from_chars(received.data() + field + 16, received.data() + head, length);
        // With the head ending at 40 and a length of 5, the reply is whole at 40 + 4 + 5 = 49
        // bytes.
        return received.size() >= head + 4 + length;
    });
}

std::string RawConnection::ReadUntil(std::chrono::milliseconds wait, bool (*isDone)(std::string_view received)) {
    std::string received;
    pollfd readable{_socket, POLLIN, 0};
    // The wait begins anew after each piece, so it limits the silence and not the total time. A
    // reply that trickles in may take much longer.
    while (!isDone(received) && poll(&readable, 1, static_cast<int>(wait.count())) == 1) {
        char piece[65536];
        const ssize_t count = recv(_socket, piece, sizeof piece, 0);
        if (count <= 0)
            break;
        received.append(piece, static_cast<std::size_t>(count));
    }
    return received;
}

std::string RawConnection::ReadSome(std::size_t most) {
    std::string received(most, '\0');
    const ssize_t count = recv(_socket, received.data(), most, MSG_DONTWAIT);
    // recv gives 0 after a hang-up and -1 when nothing is waiting; both become an empty string.
    received.resize(count > 0 ? static_cast<std::size_t>(count) : 0);
    return received;
}

void RawConnection::Abort() {
    // Lingering for zero seconds makes close drop unsent data and send a reset instead of the
    // usual orderly end.
    const linger reset{.l_onoff = 1, .l_linger = 0};
    setsockopt(_socket, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
    close(std::exchange(_socket, -1));
}

bool RawConnection::IsHungUp(std::chrono::milliseconds wait) {
    pollfd readable{_socket, POLLIN, 0};
    if (poll(&readable, 1, static_cast<int>(wait.count())) != 1)
        return false;
    char piece[4096];
    // MSG_PEEK leaves the bytes for a later read. Unread data counts as not hung up, while an
    // orderly close gives 0 and a reset gives -1.
    return recv(_socket, piece, sizeof piece, MSG_PEEK | MSG_DONTWAIT) <= 0;
}

std::string Exchange(int port, std::string_view request, const std::string& from) {
    RawConnection connection(port, from);
    // The result is ignored because a server may refuse and hang up before it has taken the whole
    // request, and its reply is still wanted.
    connection.Send(request);
    return connection.ReadAll();
}

std::string Post(std::string_view path, std::string_view body) {
    // "Connection: close" lets ReadAll end with the reply, instead of sitting out its wait in
    // silence.
    return "POST /game/" + std::string(path) + " HTTP/1.1\r\nHost: localhost\r\nConnection: close\r\n" +
           "Content-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" +
           std::string(body);
}

int StatusOf(std::string_view reply) {
    int status = 0;
    // In "HTTP/1.1 404" the digits fill positions 9 to 11, so 12 characters are the least that
    // hold a status.
    if (reply.starts_with("HTTP/1.1 ") && reply.size() >= 12)
        std::from_chars(reply.data() + 9, reply.data() + 12, status);
    return status;
}

// The result points into the reply, which must outlive it.
std::string_view BodyOf(std::string_view reply) {
    const std::size_t end = reply.find("\r\n\r\n");
    return end == std::string_view::npos ? std::string_view() : reply.substr(end + 4);
}

}
