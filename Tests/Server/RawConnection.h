#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace Kovalune::Server::Tests {

/// A bare TCP connection on loopback, for what no HTTP client would send. Any address of 127.0.0.0/8 may be its own,
/// so that one test can be many senders.
class RawConnection {
public:
    /// `receiveBytes` shrinks what the system takes in for it while it does not read, as a client that never reads
    /// would, so that the server's replies stay with the server.
    RawConnection(int port, const std::string& from = "127.0.0.1", int receiveBytes = 0);
    RawConnection(RawConnection&& other) noexcept;
    RawConnection& operator=(RawConnection&& other) noexcept;
    ~RawConnection();

    /// False once the server has hung up.
    bool Send(std::string_view bytes);

    /// Everything until the server hangs up, or until `wait` has passed in silence.
    std::string ReadAll(std::chrono::milliseconds wait = std::chrono::seconds(5));

    /// One whole reply, head and body, on a connection that stays open; what came when `wait` passed in silence.
    std::string ReadReply(std::chrono::milliseconds wait = std::chrono::seconds(60));

    /// What has come, up to `most` bytes, without waiting.
    std::string ReadSome(std::size_t most);

    /// Hangs up with a reset, as a phone that loses its network does, whatever is still on its way.
    void Abort();

    /// True once the server has closed its side, waiting up to `wait` for it.
    bool IsHungUp(std::chrono::milliseconds wait = std::chrono::milliseconds(0));

private:
    /// What comes until `isDone` says that it is enough, the server hangs up, or `wait` passes in silence.
    std::string ReadUntil(std::chrono::milliseconds wait, bool (*isDone)(std::string_view received));

    int _socket = -1;
};

/// One whole request on a connection of its own, as a game would make it: gives the reply, head and body.
std::string Exchange(int port, std::string_view request, const std::string& from = "127.0.0.1");

/// "POST path" with that JSON body, which closes the connection after the reply.
std::string Post(std::string_view path, std::string_view body);

/// The reply's status, 0 when it has none.
int StatusOf(std::string_view reply);

std::string_view BodyOf(std::string_view reply);

}
