#include "Server/HttpServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <microhttpd.h>
#include <netdb.h>
#include <strings.h>
#include <sys/epoll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <charconv>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>
#include <unordered_map>
#include <utility>

namespace Kovalune::Server {

namespace {

using Clock = std::chrono::steady_clock;

/// A request, headers, body and reply included, must be done within this of its request line. A game waits 20 s for
/// its answer, and a phone on a poor line may take most of them to send a large save.
constexpr auto RequestDeadline = std::chrono::seconds(30);
/// The request line must come within this of the connection or of the previous reply, and the headers within this of
/// the request line: a game sends both at once.
constexpr auto LineDeadline = std::chrono::seconds(10);
/// While a body comes, each of these must bring at least so many bytes, about 400 a second: a poor line brings tens
/// of thousands, and a trickle that holds a connection for nothing is cut within seconds.
constexpr auto RateWindow = std::chrono::seconds(5);
constexpr std::size_t LeastBytesPerWindow = 2 * 1024;
constexpr auto DeadlineCheckEvery = std::chrono::milliseconds(100);

/// A connection that says nothing for this long is closed, whatever its deadline.
constexpr unsigned IdleSeconds = 5;

/// Enough for a crowd of phones; the rest go to the proxy, and to the next address.
constexpr int MaxConnectionsPerAddress = 32;

/// What the library may hold for one connection, in bytes: the request line and its headers must fit, beside the
/// buffers. A header block beyond it is refused by the library itself, with the same status as below.
constexpr std::size_t ConnectionBytes = 32 * 1024;
constexpr std::size_t MaxHeaderFields = 64;
constexpr std::size_t MaxHeaderBytes = 8 * 1024;
constexpr std::size_t MaxPathBytes = 8 * 1024;

/// What a compressed body may inflate to: a game's save compresses a few times over, and a body that inflates much
/// further is made to fill the disk.
constexpr std::size_t InflatesAtMost = 16;
constexpr std::size_t AlwaysInflates = 64 * 1024;

/// An oversized body is read on and dropped, up to here: hanging up on a client that is still sending would lose it
/// the answer.
constexpr std::size_t MaxReadBytes = 16 * Api::MaxBodyBytes;

/// Bytes of the bodies held by all the requests in hand, and of the replies not yet sent. Each may be 1 MiB, so that
/// a few thousand slow senders or readers could take gigabytes; past its share, a body or a reply is turned away until
/// others are done. One address (or one player behind the proxy) may hold a few large ones, and the last part of the
/// whole is kept for small ones, such as board reads and most saves, so that a few addresses cannot refuse the rest.
constexpr std::size_t HeldBytes = 128 * Api::MaxBodyBytes;
constexpr std::size_t HeldBytesPerShare = 8 * Api::MaxBodyBytes;
constexpr std::size_t SmallBytes = 64 * 1024;
constexpr std::size_t ReservedForSmall = 16 * Api::MaxBodyBytes;
/// What the system may hold of a connection's replies on their way: enough for a board or a save to go out at once.
constexpr int SendBufferBytes = 256 * 1024;

/// A connection closed by the server while its client may still be sending is read on and dropped for up to this long
/// and this much before its socket is closed: a socket closed with bytes unread resets the connection, and its client
/// would lose the reply that it has not read yet.
constexpr auto LingerFor = std::chrono::seconds(10);
constexpr std::size_t LingerBytes = MaxReadBytes;
/// The part of the connections that may be closing so at once: each holds a file beyond the library's.
constexpr unsigned LingeringPart = 8;

/// Files kept for what the process opens once it serves: the event loops' own, and the database's log, index and
/// temporary files for each of its connections.
constexpr rlim_t SpareFiles = 48;

Reply Refused(HttpStatus status) {
    return {status, ReplyTo({status, Refusal::Unreadable().what()}).Body};
}

Reply Busy() {
    return ReplyTo({HttpStatus::Unavailable, "Le serveur du jeu a un souci. Réessaie un peu plus tard."});
}

/// One line of the server's log. A log that nobody reads any more costs the line, and nothing else.
template <typename... Values>
void Log(const char* format, const Values&... values) {
    std::fprintf(stderr, format, values...);
}

/// Bytes held at once, each piece for one share.
class Budget {
public:
    /// False, and nothing taken, when `bytes` more would take the share past its part or the whole past what a piece
    /// of `pieceBytes` may use.
    bool TryTake(const std::string& share, std::size_t bytes, std::size_t pieceBytes) {
        const std::size_t most = pieceBytes <= SmallBytes ? HeldBytes : HeldBytes - ReservedForSmall;
        const std::scoped_lock lock(_mutex);
        std::size_t& shareHeld = _byShare[share];
        if (_held + bytes > most || shareHeld + bytes > HeldBytesPerShare) {
            if (shareHeld == 0)
                _byShare.erase(share);
            return false;
        }
        _held += bytes;
        shareHeld += bytes;
        return true;
    }

    void Give(const std::string& share, std::size_t bytes) {
        if (bytes == 0)
            return;
        const std::scoped_lock lock(_mutex);
        _held -= bytes;
        if (const auto found = _byShare.find(share); found != _byShare.end() && (found->second -= bytes) == 0)
            _byShare.erase(found);
    }

private:
    std::mutex _mutex;
    std::unordered_map<std::string, std::size_t> _byShare;
    std::size_t _held = 0;
};

/// A reply's body while the library sends it, and its part of the budget.
struct SentBody {
    std::string Bytes;
    Budget* Held = nullptr; ///< Null when it took no part.
    std::string Share;

    static void Free(void* sent) {
        const std::unique_ptr<SentBody> body(static_cast<SentBody*>(sent));
        if (body->Held)
            body->Held->Give(body->Share, body->Bytes.size());
    }
};

/// As the system writes it. An IPv4 address that reaches a socket of IPv6 comes as ::ffff:a.b.c.d, and is written
/// as IPv4, so that it compares with a proxy named so; what is not an address stays as it is.
std::string Canonical(const std::string& address) {
    in6_addr bytes{};
    char text[INET6_ADDRSTRLEN] = "";
    if (inet_pton(AF_INET6, address.c_str(), &bytes) != 1)
        return address;
    if (IN6_IS_ADDR_V4MAPPED(&bytes))
        inet_ntop(AF_INET, &bytes.s6_addr[12], text, sizeof text);
    else
        inet_ntop(AF_INET6, &bytes, text, sizeof text);
    return text;
}

std::string AddressText(const sockaddr* address) {
    char text[INET6_ADDRSTRLEN] = "";
    if (address && address->sa_family == AF_INET)
        inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(address)->sin_addr, text, sizeof text);
    else if (address && address->sa_family == AF_INET6)
        inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr, text, sizeof text);
    return Canonical(text);
}

/// What a canonical address counts against, for its connections and its reports. A host of IPv6 is given a whole
/// /64 and may take any address in it, so the /64 is one share.
std::string ShareOf(const std::string& address) {
    constexpr std::size_t HostBytes = 8;
    in6_addr bytes{};
    if (inet_pton(AF_INET6, address.c_str(), &bytes) != 1)
        return address;
    std::fill(std::end(bytes.s6_addr) - HostBytes, std::end(bytes.s6_addr), 0);
    char text[INET6_ADDRSTRLEN] = "";
    inet_ntop(AF_INET6, &bytes, text, sizeof text);
    return std::string(text) + "/64";
}

struct Listening {
    int Socket = -1;
    bool IsIpv6 = false;
};

/// A listening socket of our own, so that a second server cannot silently share the port.
Listening Listen(Address& address) {
    const std::string wanted = address.Url();
    const auto refuse = [&] {
        return std::runtime_error("cannot listen on " + wanted +
                                  ": the port is taken, or the host is not this machine");
    };
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
    addrinfo* found = nullptr;
    if (getaddrinfo(address.Host.c_str(), std::to_string(address.Port).c_str(), &hints, &found) != 0)
        throw refuse();
    const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> results(found, freeaddrinfo);

    for (const addrinfo* candidate = found; candidate; candidate = candidate->ai_next) {
        // Non-blocking, since every event loop accepts from it and only one of them gets each connection.
        const int socket = ::socket(candidate->ai_family, candidate->ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (socket < 0)
            continue;
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        sockaddr_storage bound{};
        socklen_t size = sizeof bound;
        if (bind(socket, candidate->ai_addr, candidate->ai_addrlen) == 0 && listen(socket, SOMAXCONN) == 0 &&
            getsockname(socket, reinterpret_cast<sockaddr*>(&bound), &size) == 0) {
            address.Port = ntohs(bound.ss_family == AF_INET6 ? reinterpret_cast<sockaddr_in6&>(bound).sin6_port
                                                             : reinterpret_cast<sockaddr_in&>(bound).sin_port);
            return {socket, bound.ss_family == AF_INET6};
        }
        close(socket);
    }
    throw refuse();
}

/// As many connections as the open files allow, beside those already open (the database's) and those that the
/// library and the database open later, so that accepting a connection never fails for want of a file: the library
/// stops accepting at its limit instead, and starts again as connections close.
unsigned ConnectionLimit() {
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    constexpr rlim_t Most = 1 << 20; // for a process with no limit
    std::error_code unreadable;
    const auto open = static_cast<rlim_t>(std::distance(
        std::filesystem::directory_iterator("/proc/self/fd", unreadable), std::filesystem::directory_iterator()));
    const rlim_t limit = std::min(files.rlim_cur, Most);
    return static_cast<unsigned>(limit > open + SpareFiles ? limit - open - SpareFiles : 1);
}

/// Sockets that the library has closed after a last reply, kept open a little longer while what their clients still
/// send is read and dropped, so that the clients read their replies rather than a reset.
class Lingerer {
public:
    explicit Lingerer(unsigned most) : _most(most), _poll(epoll_create1(EPOLL_CLOEXEC)) {
        if (_poll < 0)
            throw std::runtime_error("the HTTP server could not start");
        _thread = std::jthread([this](const std::stop_token& stopping) { Run(stopping); });
    }
    Lingerer(const Lingerer&) = delete;
    Lingerer& operator=(const Lingerer&) = delete;
    ~Lingerer() {
        _thread = {};
        for (const auto& [socket, closing] : _sockets)
            close(socket);
        close(_poll);
    }

    /// Takes a socket of its own for the connection's, which the library closes next; closed at once when too many
    /// are closing already.
    void Take(int connectionSocket) {
        const std::scoped_lock lock(_mutex);
        if (_sockets.size() >= _most)
            return;
        const int socket = fcntl(connectionSocket, F_DUPFD_CLOEXEC, 0);
        epoll_event wanted{.events = EPOLLIN | EPOLLRDHUP, .data = {.fd = socket}};
        if (socket < 0 || epoll_ctl(_poll, EPOLL_CTL_ADD, socket, &wanted) != 0) {
            if (socket >= 0)
                close(socket);
            return;
        }
        _sockets.emplace(socket, Closing{Clock::now() + LingerFor, 0});
    }

private:
    struct Closing {
        Clock::time_point Until;
        std::size_t Dropped = 0;
    };

    void Run(const std::stop_token& stopping) {
        constexpr int MostEvents = 64;
        std::array<char, 64 * 1024> dropped{};
        while (!stopping.stop_requested()) {
            std::array<epoll_event, MostEvents> events{};
            const int ready = epoll_wait(_poll, events.data(), MostEvents,
                                         static_cast<int>(std::chrono::milliseconds(DeadlineCheckEvery).count()));
            const std::scoped_lock lock(_mutex);
            for (int n = 0; n < ready; ++n) {
                const auto found = _sockets.find(events[static_cast<std::size_t>(n)].data.fd);
                if (found == _sockets.end())
                    continue;
                ssize_t count = 0;
                while ((count = recv(found->first, dropped.data(), dropped.size(), MSG_DONTWAIT)) > 0 &&
                       (found->second.Dropped += static_cast<std::size_t>(count)) <= LingerBytes) {
                }
                const bool isDone = count == 0 || (count < 0 && errno != EAGAIN && errno != EWOULDBLOCK) ||
                                    found->second.Dropped > LingerBytes;
                if (isDone)
                    Close(found);
            }
            const Clock::time_point now = Clock::now();
            for (auto closing = _sockets.begin(); closing != _sockets.end();)
                closing = closing->second.Until <= now ? Close(closing) : std::next(closing);
        }
    }

    std::unordered_map<int, Closing>::iterator Close(std::unordered_map<int, Closing>::iterator closing) {
        close(closing->first); // leaves the poll with it
        return _sockets.erase(closing);
    }

    const unsigned _most;
    const int _poll;
    std::mutex _mutex; // guards `_sockets`
    std::unordered_map<int, Closing> _sockets;
    std::jthread _thread;
};

/// Undoes the gzip or zlib wrapping of a body, which a client may ask for.
class Inflater {
public:
    Inflater() {
        if (inflateInit2(&_stream, MAX_WBITS + 32) != Z_OK) // + 32: either header
            throw std::bad_alloc();
    }
    Inflater(const Inflater&) = delete;
    Inflater& operator=(const Inflater&) = delete;
    ~Inflater() { inflateEnd(&_stream); }

    /// Appends to `out` what `bytes` inflate to, and stops once `out` is longer than `most`. False when the stream
    /// is broken.
    bool Inflate(std::string_view bytes, std::string& out, std::size_t most) {
        _stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
        _stream.avail_in = static_cast<uInt>(bytes.size());
        while (_stream.avail_in > 0 && out.size() <= most) {
            std::array<char, 16 * 1024> piece{};
            _stream.next_out = reinterpret_cast<Bytef*>(piece.data());
            _stream.avail_out = piece.size();
            const int result = inflate(&_stream, Z_NO_FLUSH);
            out.append(piece.data(), piece.size() - _stream.avail_out);
            if (result == Z_STREAM_END)
                return _stream.avail_in == 0;
            if (result != Z_OK)
                return false;
        }
        return true;
    }

private:
    z_stream _stream{};
};

/// One request, from its headers to its reply.
class Exchange {
public:
    Exchange(Request asked, Budget& bodies, Budget& replies, std::atomic<std::size_t>& received)
        : Asked(std::move(asked)), Share(Asked.Sender), _heldBodies(bodies), _heldReplies(replies),
          _received(received) {}
    Exchange(const Exchange&) = delete;
    Exchange& operator=(const Exchange&) = delete;
    ~Exchange() {
        _heldBodies.Give(Share, _held);
        if (IsAnswerHeld && Answer)
            _heldReplies.Give(Share, Answer->Body.size());
    }

    Request Asked;
    const std::string Share;      ///< What its body and its reply count against.
    std::optional<Reply> Refusal; ///< Decided before the whole body, which is then read and dropped.
    std::unique_ptr<Inflater> Inflating;
    std::optional<Reply> Answer;
    bool IsAnswerHeld = false; ///< Its answer has its part of the replies' budget.
    bool IsAside = false;      ///< Suspended for the Api, and not yet back.

    /// False when the client sends more than is worth reading.
    bool Take(std::string_view bytes) {
        if ((_received += bytes.size()) > MaxReadBytes)
            return false;
        if (Refusal)
            return true;

        const std::size_t before = Asked.Body.size();
        if (!Inflating) {
            Asked.Body.append(bytes);
        } else if (!Inflating->Inflate(bytes, Asked.Body, Api::MaxBodyBytes)) {
            Refuse(Refused(HttpStatus::BadRequest));
            return true;
        }
        const std::size_t grown = Asked.Body.size() - before;
        const bool isInflatedTooFar =
            Inflating && Asked.Body.size() > std::max(AlwaysInflates, InflatesAtMost * _received);
        if (Asked.Body.size() > Api::MaxBodyBytes || isInflatedTooFar)
            Refuse(ReplyTo(Refusal::TooLarge()));
        else if (!_heldBodies.TryTake(Share, grown, Asked.Body.size()))
            Refuse(Busy());
        else
            _held += grown;
        return true;
    }

private:
    void Refuse(Reply refusal) {
        Refusal = std::move(refusal);
        Inflating.reset();
        std::string().swap(Asked.Body);
        _heldBodies.Give(Share, std::exchange(_held, 0));
    }

    Budget& _heldBodies;
    Budget& _heldReplies;
    std::size_t _held = 0;               ///< This one's part of `_heldBodies`.
    std::atomic<std::size_t>& _received; ///< Bytes of the body as sent, for the connection's least rate.
};

/// The headers of a request, counted.
struct HeaderTally {
    std::size_t Fields = 0;
    std::size_t Bytes = 0;
};

MHD_Result CountHeader(void* tally, MHD_ValueKind, const char* key, const char* value) {
    auto& counted = *static_cast<HeaderTally*>(tally);
    ++counted.Fields;
    counted.Bytes += std::strlen(key) + (value ? std::strlen(value) : 0) + std::size(": \r\n") - 1;
    return MHD_YES;
}

std::string_view Header(MHD_Connection* connection, const char* name) {
    const char* value = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, name);
    return value ? value : "";
}

/// The lines of a header that may come on several of them.
struct HeaderLines {
    std::size_t Count = 0;
    std::string_view Last; ///< A proxy may add its own line after the client's.
};

HeaderLines FindHeader(MHD_Connection* connection, const char* name) {
    struct Search {
        const char* Name;
        HeaderLines Found;
    } search{name, {}};
    MHD_get_connection_values(
        connection, MHD_HEADER_KIND,
        [](void* state, MHD_ValueKind, const char* key, const char* value) {
            auto& [wanted, found] = *static_cast<Search*>(state);
            if (value && strcasecmp(key, wanted) == 0) {
                ++found.Count;
                found.Last = value;
            }
            return MHD_YES;
        },
        &search);
    return search.Found;
}

/// Whether every header has a name of the letters that a name may have, and a value without control characters but
/// tabs, as the library gives them: it cuts a value at a NUL, and keeps a bare CR in it.
bool AreHeadersClean(MHD_Connection* connection) {
    bool isClean = true;
    MHD_get_connection_values_n(
        connection, MHD_HEADER_KIND,
        [](void* clean, MHD_ValueKind, const char* key, std::size_t keySize, const char* value, std::size_t valueSize) {
            const auto isNameSign = [](char sign) {
                return std::isalnum(static_cast<unsigned char>(sign)) ||
                       std::string_view("!#$%&'*+-.^_`|~").find(sign) != std::string_view::npos;
            };
            const auto isValueSign = [](char sign) {
                return sign == '\t' || (static_cast<unsigned char>(sign) >= 0x20 && sign != 0x7f);
            };
            const std::string_view name(key, keySize);
            const std::string_view text(value ? value : "", value ? valueSize : 0);
            const bool isSound = !name.empty() && std::ranges::all_of(name, isNameSign) &&
                                 (!value || std::strlen(value) == valueSize) && std::ranges::all_of(text, isValueSign);
            *static_cast<bool*>(clean) &= isSound;
            return isSound ? MHD_YES : MHD_NO;
        },
        &isClean);
    return isClean;
}

std::string_view Trimmed(std::string_view text) {
    const std::size_t start = text.find_first_not_of(" \t");
    return start == std::string_view::npos ? "" : text.substr(start, text.find_last_not_of(" \t") + 1 - start);
}

}

/// The library's daemon, and what it keeps of each connection.
class HttpServer::Daemon {
public:
    Daemon(Api& api, Listening listening, const std::string& proxy)
        : _api(api), _proxy(Canonical(proxy)), _connections(ConnectionLimit()),
          _lingering(_connections / LingeringPart) {
        // Event loops only read, parse and write; the work is the Api's. A few are enough for thousands of phones.
        const unsigned loops = std::clamp(std::thread::hardware_concurrency() / 4, 2u, 4u);
        const unsigned flags = MHD_USE_INTERNAL_POLLING_THREAD | MHD_USE_EPOLL | MHD_USE_SUSPEND_RESUME |
                               (listening.IsIpv6 ? unsigned{MHD_USE_IPv6} : 0u);
        _daemon =
            MHD_start_daemon(flags, 0, nullptr, nullptr, &Daemon::OnRequest, this, MHD_OPTION_LISTEN_SOCKET,
                             listening.Socket, MHD_OPTION_THREAD_POOL_SIZE, loops, MHD_OPTION_CONNECTION_LIMIT,
                             _connections - _connections / LingeringPart, MHD_OPTION_CONNECTION_MEMORY_LIMIT,
                             ConnectionBytes, MHD_OPTION_CONNECTION_TIMEOUT, IdleSeconds, MHD_OPTION_NOTIFY_CONNECTION,
                             &Daemon::OnConnection, this, MHD_OPTION_NOTIFY_COMPLETED, &Daemon::OnCompleted, this,
                             MHD_OPTION_URI_LOG_CALLBACK, &Daemon::OnRequestLine, this, MHD_OPTION_END);
        if (!_daemon) {
            close(listening.Socket);
            throw std::runtime_error("the HTTP server could not start");
        }
        _deadlines = std::jthread([this](const std::stop_token& stopping) { CutOverdue(stopping); });
    }

    Daemon(const Daemon&) = delete;
    Daemon& operator=(const Daemon&) = delete;

    ~Daemon() {
        // No new connection; the requests in hand are answered, and then the connections are closed. The library
        // must not be stopped while it has suspended connections.
        const int socket = MHD_quiesce_daemon(_daemon);
        {
            std::unique_lock lock(_mutex);
            _isStopping = true;
            _resumed.wait(lock, [this] { return _suspended == 0; });
        }
        _deadlines = {};
        MHD_stop_daemon(_daemon);
        if (socket >= 0)
            close(socket);
    }

private:
    /// Where a connection is in its request, for its deadlines.
    enum class Stage { BetweenRequests, Headers, Body, Answering, Cut };

    struct Peer {
        int Socket = -1;
        std::string Address;
        std::string Share; ///< What its connections count against.
        bool IsCounted = true;
        bool IsBeyondShare = false;   ///< Its address held all that it may: it is told so, and closed.
        bool IsAnsweredEarly = false; ///< Its last reply went before its whole body was read.
        Stage At = Stage::BetweenRequests;
        Clock::time_point Since; ///< Of the request line, or of the end of the request before it.
        Clock::time_point WindowStart;
        std::size_t WindowReceived = 0;
        std::atomic<std::size_t> Received = 0; ///< Bytes of this request's body as sent.
    };

    static MHD_Result OnRequest(void* self, MHD_Connection* connection, const char* url, const char* method,
                                const char* /*version*/, const char* data, std::size_t* size, void** state) {
        auto& daemon = *static_cast<Daemon*>(self);
        auto* exchange = static_cast<Exchange*>(*state);
        if (!exchange) {
            Peer& peer = PeerOf(connection);
            *state = exchange = new Exchange({method, url, {}, daemon.Sender(connection)}, daemon._heldBodies,
                                             daemon._heldReplies, peer.Received);
            daemon.Enter(peer, Stage::Body);
            if (peer.IsBeyondShare)
                return daemon.Send(connection, *exchange, TooManyConnections(), true);
            daemon.Read(connection, *exchange);
            return daemon.RefuseEarly(connection, *exchange);
        }
        if (*size > 0) {
            const bool isRead = exchange->Take({data, *size});
            *size = 0;
            return isRead ? MHD_YES : MHD_NO;
        }
        if (exchange->Answer) {
            daemon.Return(*exchange);
            return daemon.Send(connection, *exchange, std::move(*exchange->Answer));
        }
        daemon.Enter(PeerOf(connection), Stage::Answering);
        if (exchange->Refusal)
            return daemon.Send(connection, *exchange, std::move(*exchange->Refusal));
        return daemon.Dispatch(connection, *exchange);
    }

    static Reply TooManyConnections() {
        return ReplyTo({HttpStatus::Unavailable, "Trop de connexions depuis ton adresse. Réessaie un peu plus tard."});
    }

    /// The request line has come: the request's own time starts.
    static void* OnRequestLine(void* self, const char* /*url*/, MHD_Connection* connection) {
        auto& daemon = *static_cast<Daemon*>(self);
        Peer& peer = PeerOf(connection);
        peer.Received = 0;
        daemon.Enter(peer, Stage::Headers, true);
        return nullptr;
    }

    void Enter(Peer& peer, Stage stage, bool isNewRequest = false) {
        const std::scoped_lock lock(_mutex);
        if (peer.At == Stage::Cut)
            return;
        peer.At = stage;
        const Clock::time_point now = Clock::now();
        if (isNewRequest || stage == Stage::BetweenRequests)
            peer.Since = now;
        if (stage == Stage::Body) {
            peer.WindowStart = now;
            peer.WindowReceived = 0;
        }
    }

    /// What can be told from the headers alone.
    static void Read(MHD_Connection* connection, Exchange& exchange) {
        // Room for the whole body at once: pages are only taken as it comes.
        exchange.Asked.Body.reserve(std::min(ContentLength(connection), Api::MaxBodyBytes + 1));
        HeaderTally headers;
        MHD_get_connection_values(connection, MHD_HEADER_KIND, &CountHeader, &headers);
        const std::string_view encoding = Header(connection, MHD_HTTP_HEADER_CONTENT_ENCODING);
        const bool isCompressed = encoding == "gzip" || encoding == "deflate";

        if (exchange.Asked.Path.size() > MaxPathBytes)
            exchange.Refusal = Refused(HttpStatus::UriTooLong);
        else if (headers.Fields > MaxHeaderFields || headers.Bytes > MaxHeaderBytes)
            exchange.Refusal = Refused(HttpStatus::HeadersTooLarge);
        else if (!Header(connection, MHD_HTTP_HEADER_RANGE).empty() ||
                 Header(connection, MHD_HTTP_HEADER_CONTENT_TYPE).starts_with("multipart/form-data") ||
                 (!isCompressed && !encoding.empty() && encoding != "identity"))
            exchange.Refusal = Refused(HttpStatus::BadRequest); // only whole JSON objects go either way
        else if (isCompressed)
            exchange.Inflating = std::make_unique<Inflater>();
    }

    /// A body that is too long to be worth reading is refused at once, and the connection closed after the reply. So is
    /// a request whose end could be read another way: a proxy in front may read it so, and then what follows it would
    /// be a request that the proxy never saw. Its length is told once, by Content-Length, as every game tells it; a
    /// body in chunks, whose lines each reader reads its own way, is not read; and no header may hide a line break, a
    /// NUL or a name that is not one.
    MHD_Result RefuseEarly(MHD_Connection* connection, Exchange& exchange) {
        const std::size_t lengths = FindHeader(connection, MHD_HTTP_HEADER_CONTENT_LENGTH).Count;
        const bool isBodyUntold = lengths == 0 && exchange.Asked.Method == MHD_HTTP_METHOD_POST;
        if (lengths > 1 || isBodyUntold || FindHeader(connection, MHD_HTTP_HEADER_TRANSFER_ENCODING).Count > 0 ||
            !AreHeadersClean(connection))
            return Send(connection, exchange, ReplyTo(Refusal::Unreadable()), true);
        if (ContentLength(connection) <= MaxReadBytes)
            return MHD_YES;
        AnsweredEarly(connection); // the library closes after it, and reads nothing more
        return Send(connection, exchange, ReplyTo(Refusal::TooLarge()));
    }

    void AnsweredEarly(MHD_Connection* connection) {
        const std::scoped_lock lock(_mutex);
        PeerOf(connection).IsAnsweredEarly = true;
    }

    /// What the client announces; 0 without.
    static std::size_t ContentLength(MHD_Connection* connection) {
        const std::string_view length = Header(connection, MHD_HTTP_HEADER_CONTENT_LENGTH);
        std::size_t bytes = 0;
        std::from_chars(length.data(), length.data() + length.size(), bytes);
        return bytes;
    }

    /// The address that the request speaks for.
    std::string Sender(MHD_Connection* connection) {
        const Peer& peer = PeerOf(connection);
        const std::string_view forwarded = FindHeader(connection, "X-Forwarded-For").Last;
        if (peer.IsCounted) {
            if (!forwarded.empty() && !_hasToldOfForwarding.exchange(true))
                Log("kovalune-server: requests from %s carry X-Forwarded-For, which is read only from the proxy: if "
                    "they come through one, start the server with --proxy %s\n",
                    peer.Address.c_str(), peer.Address.c_str());
            return peer.Share;
        }
        const std::string_view last = Trimmed(forwarded.substr(forwarded.rfind(',') + 1));
        return last.empty() ? peer.Share : ShareOf(Canonical(std::string(last)));
    }

    /// Hands the request to the Api, and leaves the connection aside until the reply comes. While stopping, the
    /// request is answered here, since the library must not stop with connections aside.
    MHD_Result Dispatch(MHD_Connection* connection, Exchange& exchange) {
        bool isStopping = false;
        {
            const std::scoped_lock lock(_mutex);
            isStopping = _isStopping;
            _suspended += isStopping ? 0 : 1;
        }
        if (isStopping) {
            const Request& asked = exchange.Asked;
            return Send(connection, exchange, _api.Handle(asked.Method, asked.Path, asked.Body, asked.Sender));
        }
        exchange.IsAside = true;
        MHD_suspend_connection(connection);
        _api.Handle(std::move(exchange.Asked), [this, answered = &exchange, connection](Reply reply) {
            // Taken at once, so that the replies that wait for their connection are held to it too.
            answered->IsAnswerHeld = _heldReplies.TryTake(answered->Share, reply.Body.size(), reply.Body.size());
            answered->Answer = answered->IsAnswerHeld ? std::move(reply) : Busy();
            MHD_resume_connection(connection);
        });
        return MHD_YES;
    }

    /// Once the Api has answered: the reply is sent, or the client has gone in the meantime.
    void Return(Exchange& exchange) {
        if (!std::exchange(exchange.IsAside, false))
            return;
        {
            const std::scoped_lock lock(_mutex);
            --_suspended;
        }
        _resumed.notify_all();
    }

    /// `isLast` closes the connection after the reply, whatever the client sent after the request. A reply beyond its
    /// share of the budget is turned into a short refusal, which takes none.
    MHD_Result Send(MHD_Connection* connection, Exchange& exchange, Reply reply, bool isLast = false) {
        auto sent = std::make_unique<SentBody>();
        if (std::exchange(exchange.IsAnswerHeld, false) ||
            _heldReplies.TryTake(exchange.Share, reply.Body.size(), reply.Body.size())) {
            sent->Held = &_heldReplies;
            sent->Share = exchange.Share;
        } else {
            reply = Busy();
        }
        sent->Bytes = std::move(reply.Body);
        MHD_Response* response = MHD_create_response_from_buffer_with_free_callback_cls(
            sent->Bytes.size(), sent->Bytes.data(), &SentBody::Free, sent.get());
        if (!response) {
            SentBody::Free(sent.release());
            return MHD_NO;
        }
        sent.release(); // the library's now, until it frees the response
        MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, "application/json; charset=utf-8");
        if (isLast) {
            MHD_add_response_header(response, MHD_HTTP_HEADER_CONNECTION, "close");
            AnsweredEarly(connection);
        }
        const MHD_Result queued = MHD_queue_response(connection, static_cast<unsigned>(reply.Status), response);
        MHD_destroy_response(response);
        return queued;
    }

    static void OnCompleted(void* self, MHD_Connection* connection, void** state, MHD_RequestTerminationCode) {
        auto& daemon = *static_cast<Daemon*>(self);
        if (auto* exchange = static_cast<Exchange*>(*state)) {
            daemon.Return(*exchange);
            delete exchange;
            *state = nullptr;
        }
        daemon.Enter(PeerOf(connection), Stage::BetweenRequests);
    }

    static void OnConnection(void* self, MHD_Connection* connection, void** context,
                             MHD_ConnectionNotificationCode code) {
        auto& daemon = *static_cast<Daemon*>(self);
        const std::scoped_lock lock(daemon._mutex);
        if (code == MHD_CONNECTION_NOTIFY_STARTED) {
            Peer peer{
                MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD)->connect_fd,
                AddressText(MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS)->client_addr)};
            // What the system keeps of a reply not yet read is bounded too: left to itself, it lets each socket's
            // buffer grow to megabytes, and a crowd that never reads would take the machine's socket memory, out of
            // reach of the replies' budget.
            setsockopt(peer.Socket, SOL_SOCKET, SO_SNDBUF, &SendBufferBytes, sizeof SendBufferBytes);
            peer.Share = ShareOf(peer.Address);
            peer.IsCounted = peer.Address != daemon._proxy;
            peer.Since = Clock::now();
            if (peer.IsCounted && ++daemon._perAddress[peer.Share] > MaxConnectionsPerAddress) {
                peer.IsBeyondShare = true;
                daemon.TellOfFullShare(peer);
            }
            auto [placed, isNew] = daemon._peers.try_emplace(connection);
            Peer& kept = placed->second;
            kept.Socket = peer.Socket;
            kept.Address = std::move(peer.Address);
            kept.Share = std::move(peer.Share);
            kept.IsCounted = peer.IsCounted;
            kept.IsBeyondShare = peer.IsBeyondShare;
            kept.Since = peer.Since;
            *context = &kept;
        } else if (const auto found = daemon._peers.find(connection); found != daemon._peers.end()) {
            // The library closes the socket only after this, so a socket in the table is never another's.
            if (found->second.IsAnsweredEarly)
                daemon._lingering.Take(found->second.Socket);
            if (found->second.IsCounted && --daemon._perAddress[found->second.Share] == 0)
                daemon._perAddress.erase(found->second.Share);
            daemon._peers.erase(found);
        }
    }

    /// Set when the connection started; its address never changes.
    static Peer& PeerOf(MHD_Connection* connection) {
        return *static_cast<Peer*>(
            MHD_get_connection_info(connection, MHD_CONNECTION_INFO_SOCKET_CONTEXT)->socket_context);
    }

    /// Once a minute for each address, under `_mutex`: the operator learns that a crowd shares one address, which a
    /// proxy does.
    void TellOfFullShare(const Peer& peer) {
        constexpr auto Every = std::chrono::minutes(1);
        constexpr std::size_t MostRemembered = 10'000;
        const Clock::time_point now = Clock::now();
        if (_toldOfFullShare.size() >= MostRemembered)
            std::erase_if(_toldOfFullShare, [&](const auto& told) { return now - told.second >= Every; });
        const auto [told, isFirst] = _toldOfFullShare.try_emplace(peer.Share, now);
        if (!isFirst && now - told->second < Every)
            return;
        told->second = now;
        Log("kovalune-server: %s holds %d connections, all that one address may; more are turned away. If a proxy "
            "connects from there, start the server with --proxy %s\n",
            peer.Share.c_str(), MaxConnectionsPerAddress, peer.Address.c_str());
    }

    /// Whether the connection has had its time: a request gets its own, and a trickle of bytes keeps it only while
    /// they come at the least rate.
    static bool IsOverdue(Peer& peer, Clock::time_point now) {
        switch (peer.At) {
        case Stage::BetweenRequests:
        case Stage::Headers: return now - peer.Since > LineDeadline;
        case Stage::Body:
            if (now - peer.WindowStart >= RateWindow) {
                const std::size_t received = peer.Received;
                if (received - peer.WindowReceived < LeastBytesPerWindow)
                    return true;
                peer.WindowStart = now;
                peer.WindowReceived = received;
            }
            return now - peer.Since > RequestDeadline;
        case Stage::Answering: return now - peer.Since > RequestDeadline;
        case Stage::Cut: return false;
        }
        return false;
    }

    /// Closes the connections that are late.
    void CutOverdue(const std::stop_token& stopping) {
        while (!stopping.stop_requested()) {
            std::this_thread::sleep_for(DeadlineCheckEvery);
            const std::scoped_lock lock(_mutex);
            const Clock::time_point now = Clock::now();
            for (auto& [connection, peer] : _peers) {
                if (IsOverdue(peer, now)) {
                    shutdown(peer.Socket, SHUT_RDWR); // the library closes it at its next read
                    peer.At = Stage::Cut;
                }
            }
        }
    }

    Api& _api;
    const std::string _proxy;
    const unsigned _connections; ///< The library's, and those closing after it.
    Lingerer _lingering;
    MHD_Daemon* _daemon = nullptr;

    std::mutex _mutex; // guards what follows
    std::unordered_map<MHD_Connection*, Peer> _peers;
    std::unordered_map<std::string, int> _perAddress;
    std::unordered_map<std::string, Clock::time_point> _toldOfFullShare;
    int _suspended = 0;
    bool _isStopping = false;
    std::condition_variable _resumed;

    Budget _heldBodies;
    Budget _heldReplies;
    std::atomic<bool> _hasToldOfForwarding = false;

    std::jthread _deadlines;
};

HttpServer::HttpServer(Api& api, Address address, const std::string& proxy) : _address(std::move(address)) {
    _daemon = std::make_unique<Daemon>(api, Listen(_address), proxy);
}

HttpServer::~HttpServer() = default;

}
