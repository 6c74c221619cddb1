#include "Server/Api.h"
#include "Server/Database.h"
#include "Server/Reports.h"
#include "Tests/Server/RawConnection.h"
#include "Tests/Server/Requests.h"
#include "Tests/Support/Server/ServerProcess.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <charconv>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <numeric>
#include <thread>

namespace Kovalune::Server::Tests {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr std::string_view AskRelease =
    "GET /game/app/version HTTP/1.1\r\nHost: localhost\r\nConnection: close\r\n\r\n";

/// The real server, and clients that mean it harm, on loopback.
class ServerUnderAttack : public testing::Test {
protected:
    ServerUnderAttack() {
        std::filesystem::create_directories(_folder);
        // A connection is an open file, and some tests hold a thousand.
        rlimit files{};
        getrlimit(RLIMIT_NOFILE, &files);
        files.rlim_cur = files.rlim_max;
        setrlimit(RLIMIT_NOFILE, &files);

        Start();
    }

    void Start(std::vector<std::string> arguments = {}, const std::string& listen = "127.0.0.1:0",
               std::vector<std::string> before = {}) {
        _server.reset();
        arguments.insert(arguments.end(), {"--db", _database, "--listen", listen});
        _server = std::make_unique<ServerProcess>(arguments, before);
        const std::string url = _server->ReadLine();
        _port = std::stoi(url.substr(url.rfind(':') + 1));
    }
    ~ServerUnderAttack() override {
        _server.reset();
        std::filesystem::remove_all(_folder);
    }

    /// The heavy attacks take seconds, and would take minutes under the sanitizers.
    static bool IsOptimisedRun() { return std::getenv("KOVALUNE_HEAVY_TESTS") != nullptr; }

    /// How long a game waits for its answer, while the attack goes on.
    Clock::duration TimeToAnswer() const {
        const Clock::time_point start = Clock::now();
        const std::string reply = Exchange(_port, AskRelease);
        EXPECT_EQ(StatusOf(reply), 200) << reply.substr(0, 200);
        return Clock::now() - start;
    }

    /// Asks again until the reply has the status wanted, as long as a loaded machine may take to see the attack or
    /// its end; gives the last status.
    int StatusOnceSettled(
        int wanted, std::string_view request, const std::string& from,
        const std::function<void()>& meanwhile = [] {}) const {
        constexpr auto Ceiling = 60s;
        int status = 0;
        for (const Clock::time_point start = Clock::now(); Clock::now() - start < Ceiling;) {
            if ((status = StatusOf(Exchange(_port, request, from))) == wanted)
                break;
            meanwhile();
            std::this_thread::sleep_for(20ms);
        }
        return status;
    }

    /// Everything that it logged, once stopped.
    std::string LogOnceStopped() {
        _server->Stop(SIGTERM);
        std::string log;
        for (std::string line; !(line = _server->ReadLine()).empty();)
            log += line + '\n';
        return log;
    }

    /// From /proc, in MiB: what it holds now and the most that it ever held.
    std::pair<int, int> ResidentMiB() const {
        std::ifstream status("/proc/" + std::to_string(_server->Id()) + "/status");
        std::map<std::string, int> kibibytes;
        for (std::string key, unit; status >> key;) {
            if (key == "VmRSS:" || key == "VmHWM:")
                status >> kibibytes[key] >> unit;
            else
                status.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
        }
        return {kibibytes["VmRSS:"] / 1024, kibibytes["VmHWM:"] / 1024};
    }

    const std::filesystem::path _folder = testing::TempDir() + "kovalune-attack-" + std::to_string(getpid());
    const std::string _database = _folder / "server.db";
    std::unique_ptr<ServerProcess> _server;
    int _port = 0;
};

/// The n-th of many loopback addresses, so that each holds a few connections only.
std::string Sender(int n) {
    return "127.0.1." + std::to_string(1 + n % 250);
}

/// Waits that players see while an attack goes on: most are quick, and none keeps a game waiting.
class Waits {
public:
    void Add(Clock::duration wait) { _waits.push_back(wait); }

    void ExpectQuick() {
        ASSERT_FALSE(_waits.empty());
        std::ranges::sort(_waits);
        EXPECT_LT(_waits[_waits.size() / 2], 50ms) << "the median of " << _waits.size();
        EXPECT_LT(_waits.back(), 2s) << "the slowest of " << _waits.size();
    }

private:
    std::vector<Clock::duration> _waits;
};

/// Requests sent whole but for their end, which then come a little at a time, at a rate that the server allows, so
/// that they keep what they hold of the server for as long as a test needs; or replies read as slowly.
class SlowClients {
public:
    static constexpr std::size_t Tail = 64 * 1024; // for a minute
    static constexpr std::size_t Piece = 1024;     // a second

    /// `request` must outlive this. Those already sending keep up meanwhile: on a loaded machine, making hundreds of
    /// them takes long enough for the first to be cut as idle otherwise.
    void Send(RawConnection connection, std::string_view request) {
        connection.Send(request.substr(0, request.size() - Tail));
        _clients.push_back({std::move(connection), request.substr(request.size() - Tail, Tail - 1)});
        KeepUp();
    }

    void Read(RawConnection connection, std::string_view request) {
        connection.Send(request);
        _clients.push_back({std::move(connection), {}});
    }

    /// Sends or reads each one's next piece, once a second at most.
    void KeepUp() {
        if (Clock::now() - _last < 1s)
            return;
        _last = Clock::now();
        for (auto& [connection, rest] : _clients) {
            if (rest.empty()) {
                connection.ReadSome(Piece);
            } else {
                connection.Send(rest.substr(0, std::min(Piece, rest.size())));
                rest.remove_prefix(std::min(Piece, rest.size()));
            }
        }
    }

    void Clear() { _clients.clear(); }

private:
    struct Client {
        RawConnection Connection;
        std::string_view Rest;
    };
    std::vector<Client> _clients;
    Clock::time_point _last = Clock::now();
};

/// A request that stays on its connection, unlike the others here.
std::string KeptAlive(std::string request) {
    const std::size_t close = request.find("Connection: close\r\n");
    return close == std::string::npos ? request : request.erase(close, std::size("Connection: close\r\n") - 1);
}

/// Registers the numbered player, and gives the request that saves `save` as its copy.
std::string SavingAs(int port, int player, const std::string& save) {
    EXPECT_EQ(StatusOf(Exchange(port, Post("account/register", From(player, Named(1, 2)).dump()))), 200);
    return Post("account/save", From(player, {{"save", save}}).dump());
}

TEST_F(ServerUnderAttack, ThousandTricklesHoldNobodyUpAndAreCutOff) {
    if (!IsOptimisedRun())
        GTEST_SKIP() << "run by the optimised build";
    constexpr int Trickles = 1'000;
    constexpr auto Every = 200ms; // a byte each time: far below the least rate that the server allows a request
    constexpr auto Ceiling = 60s;

    std::vector<RawConnection> trickles;
    for (int n = 0; n < Trickles; ++n) {
        trickles.emplace_back(_port, Sender(n));
        const bool isBody = n % 2 == 1;
        trickles.back().Send(isBody ? Post("ranks/board", std::string(100'000, ' ')).substr(0, 150)
                                    : "POST /game/ranks/board HTTP/1.1\r\nHost: x\r\n");
    }

    Waits waits;
    const Clock::time_point start = Clock::now();
    std::erase_if(trickles, [](RawConnection& trickle) { return trickle.IsHungUp(); });
    while (!trickles.empty() && Clock::now() - start < Ceiling) {
        for (std::size_t n = 0; n < trickles.size(); ++n)
            trickles[n].Send(n % 2 == 1 ? " " : "a:b\r\n");
        waits.Add(TimeToAnswer());
        std::this_thread::sleep_for(Every);
        std::erase_if(trickles, [](RawConnection& trickle) { return trickle.IsHungUp(); });
    }
    waits.ExpectQuick();
    EXPECT_EQ(trickles.size(), 0) << "trickles still held after " << Ceiling.count() << " s";
}

TEST_F(ServerUnderAttack, AHeaderFloodTakesNoMemory) {
    if (!IsOptimisedRun())
        GTEST_SKIP() << "run by the optimised build";
    constexpr std::size_t Flood = 200 << 20;
    std::string lines;
    while (lines.size() < (1 << 16))
        lines += "a:b\r\n";

    std::size_t sent = 0;
    int connections = 0;
    Waits waits;
    while (sent < Flood) {
        RawConnection flood(_port);
        ++connections;
        flood.Send("POST /game/ranks/board HTTP/1.1\r\nHost: x\r\n");
        for (; sent < Flood && flood.Send(lines); sent += lines.size()) {
        }
        if (connections % 64 == 0)
            waits.Add(TimeToAnswer());
    }
    waits.Add(TimeToAnswer());
    waits.ExpectQuick();
    const auto [now, most] = ResidentMiB();
    EXPECT_LT(most, 100) << "now " << now << " MiB, after " << connections << " connections";
}

TEST_F(ServerUnderAttack, SlowBodiesTakeBoundedMemory) {
    if (!IsOptimisedRun())
        GTEST_SKIP() << "run by the optimised build";
    constexpr int Senders = 400; // each with a body of nearly 1 MiB, all but its last byte sent
    const std::string request = Post("account/save", std::string(Api::MaxBodyBytes - 1, ' '));
    SlowClients senders;
    for (int n = 0; n < Senders; ++n)
        senders.Send(RawConnection(_port, Sender(n)), request);
    // Once the bodies are in, another large one waits for room; the players' small requests do not.
    EXPECT_EQ(StatusOnceSettled(503, request, "127.0.4.1", [&] { senders.KeepUp(); }), 503);
    Waits waits;
    for (int n = 0; n < 10; ++n)
        waits.Add(TimeToAnswer());
    waits.ExpectQuick();
    const auto [now, most] = ResidentMiB();
    EXPECT_LT(most, 300) << "now " << now << " MiB";

    senders.Clear();
    EXPECT_EQ(StatusOnceSettled(400, request, "127.0.4.1"), 400); // read whole, and found not to be JSON
}

TEST_F(ServerUnderAttack, HeldBodiesFromAFewAddressesRefuseNobodyElse) {
    // Bodies of nearly 1 MiB, held unfinished from a few addresses, or from one player behind the proxy.
    const std::string body(Api::MaxBodyBytes - 1, ' ');
    const std::string held = Post("account/save", body);
    const std::string honest = SavingAs(_port, 1, std::string(500'000, 'x'));
    const std::string reading = Post("ranks/board", Json{{"board", Today}, {"friends", {"ABCDEF"}}}.dump());
    for (const bool isProxied : {false, true}) {
        const std::string forwarding = isProxied ? "X-Forwarded-For: 10.0.0.1\r\n" : "";
        const auto dressed = [&](std::string request, const std::string& forwarded) {
            return request.insert(request.find("\r\n") + 2, forwarded);
        };
        if (isProxied)
            Start({"--proxy", "127.0.0.1"});
        constexpr int Attackers = 5;
        constexpr int Each = 24;
        constexpr int MostEach = 31; // one fewer than an address may hold, for the attacker's last try below
        const std::string holding = dressed(held, forwarding);
        const auto from = [&](int n) {
            return isProxied ? "127.0.0.1" : "127.0.5." + std::to_string(1 + n % Attackers);
        };
        SlowClients holders;
        for (int n = 0; n < Attackers * Each; ++n)
            holders.Send(RawConnection(_port, from(n)), holding);
        // Once the attack is in place, which the attacker's own next body shows, the others are served still. Bodies
        // that race for a share may leave room for one more, which the attacker then takes.
        const std::string attacker = from(0);
        int added = 0;
        const auto holdMore = [&] {
            holders.KeepUp();
            if (added < (MostEach - Each)) {
                holders.Send(RawConnection(_port, attacker), holding);
                ++added;
            }
        };
        EXPECT_EQ(StatusOnceSettled(503, holding, attacker, holdMore), 503) << isProxied;
        const std::string other = isProxied ? "127.0.0.1" : "127.0.5.100";
        const std::string elsewhere = isProxied ? "X-Forwarded-For: 10.0.0.2\r\n" : "";
        EXPECT_EQ(StatusOf(Exchange(_port, dressed(honest, elsewhere), other)), 200) << isProxied;
        EXPECT_EQ(StatusOf(Exchange(_port, dressed(reading, elsewhere), other)), 200) << isProxied;
        EXPECT_EQ(StatusOf(Exchange(_port, dressed(held, elsewhere), other)), 400) << isProxied; // read whole
    }
}

TEST_F(ServerUnderAttack, RepliesThatAreNeverReadTakeBoundedMemory) {
    if (!IsOptimisedRun())
        GTEST_SKIP() << "run by the optimised build";
    // A copy of nearly 1 MiB, asked for again and again by clients that never read.
    const std::string save(Api::MaxBodyBytes - 1'000, 'x');
    EXPECT_EQ(StatusOf(Exchange(_port, SavingAs(_port, 1, save))), 200);
    const std::string restore = KeptAlive(Post("account/restore", Json{{"code", Code(1)}}.dump()));
    const int before = ResidentMiB().first;

    // Enough that the system, short of memory for its sockets, leaves the replies with the server.
    constexpr int Addresses = 100;
    constexpr int Each = 20;
    SlowClients readers;
    for (int n = 0; n < Addresses * Each; ++n)
        readers.Read(RawConnection(_port, "127.0.6." + std::to_string(1 + n % Addresses), 4'096), restore);
    // Once the replies in hand take their budget, another large one waits; the small replies do not.
    EXPECT_EQ(StatusOnceSettled(503, restore, "127.0.6.100", [&] { readers.KeepUp(); }), 503);
    EXPECT_EQ(StatusOf(Exchange(_port, AskRelease, "127.0.6.100")), 200);
    const auto [now, most] = ResidentMiB();
    EXPECT_LT(most - before, 400) << "now " << now << " MiB, from " << before;

    readers.Clear();
    EXPECT_EQ(StatusOnceSettled(200, restore, "127.0.6.100"), 200);
}

TEST_F(ServerUnderAttack, BodiesOfCountlessPiecesTakeNoMemory) {
    if (!IsOptimisedRun())
        GTEST_SKIP() << "run by the optimised build";
    // Each under 1 MiB, but a value for every two or three bytes, or a million levels deep: read whole, such a body
    // would take the server fifty times its size.
    const auto pieces = [](std::string_view head, std::string_view piece, std::string_view tail) {
        std::string body(head);
        while (body.size() + piece.size() + tail.size() < Api::MaxBodyBytes)
            body += piece;
        return body.substr(0, body.size() - (piece.ends_with(',') ? 1 : 0)) + std::string(tail);
    };
    const std::string deep = std::string(Api::MaxBodyBytes / 2, '[') + std::string(Api::MaxBodyBytes / 2, ']');
    const std::vector<std::string> bodies{deep, pieces("[", "{},", "]"), pieces(R"({"friends":[)", R"("",)", "]}")};

    constexpr int Senders = 32;
    std::vector<std::jthread> senders;
    std::atomic<int> refused = 0;
    for (int n = 0; n < Senders; ++n) {
        senders.emplace_back([&, n] {
            for (const std::string& body : bodies)
                refused += StatusOf(Exchange(_port, Post("ranks/board", body), Sender(n))) == 400 ? 1 : 0;
        });
    }
    senders.clear();
    EXPECT_EQ(refused, Senders * static_cast<int>(bodies.size()));
    EXPECT_LT(TimeToAnswer(), 2s);
    const auto [now, most] = ResidentMiB();
    EXPECT_LT(most, 100) << "now " << now << " MiB";
}

/// Raw requests that a game never sends, and the plain JSON refusal that each gets.
TEST_F(ServerUnderAttack, RefusesWhatItWillNotReadWithPlainJson) {
    const auto ranges = [](int count) {
        std::string text = "bytes=0-49";
        for (int range = 1; range < count; ++range)
            text += ",0-49";
        return text;
    };
    const auto fields = [](int count) {
        std::string text;
        for (int field = 0; field < count; ++field)
            text += "X-Field-" + std::to_string(field) + ": 1\r\n";
        return text;
    };
    struct Case {
        std::string Headers;
        int Status;
    };
    for (const auto& [headers, status] : std::vector<Case>{
             {"Range: " + ranges(1'300) + "\r\n", 400},
             {"Range: bytes=0-1\r\n", 400},
             {fields(100), 431},
             {"X-Long: " + std::string(9'000, 'a') + "\r\n", 431},
         }) {
        const std::string reply =
            Exchange(_port, "GET /game/app/version HTTP/1.1\r\nHost: x\r\nConnection: close\r\n" + headers + "\r\n");
        EXPECT_EQ(StatusOf(reply), status) << headers.substr(0, 60);
        EXPECT_NE(reply.find("Content-Type: application/json"), std::string::npos) << reply.substr(0, 300);
        const Json body = Json::parse(BodyOf(reply), nullptr, false);
        EXPECT_EQ(body.is_object() ? body.value("error", "") : "", "Le serveur n'a pas pu lire la demande.");
    }

    // A body whose end can be read two ways: a proxy in front may take the other, and what follows it would then be a
    // request that the proxy never saw, with an address that it never wrote. Each is refused, and its connection
    // closed at once, whatever the client sends after it.
    const std::string hidden(AskRelease);
    const std::string body = R"({"board":"jour:2025-03-07"})";
    const std::string length = std::to_string(body.size());
    std::string chunk(8, ' '); // the body's length in hexadecimal
    chunk.resize(static_cast<std::size_t>(
        std::to_chars(chunk.data(), chunk.data() + chunk.size(), body.size(), 16).ptr - chunk.data()));
    for (const auto& [framing, sent] : std::vector<std::pair<std::string, std::string>>{
             {"Content-Length: 0\r\nContent-Length: " + std::to_string(hidden.size()), ""},
             {"Transfer-Encoding: chunked\r\nContent-Length: " + std::to_string(hidden.size()), "0\r\n\r\n"},
             {"Content-Length : " + length, body},
             {"Content-Length:\r\n " + length, body},
             {"Transfer-Encoding: gzip", body},
             {"Transfer-Encoding: chunked", chunk + "\n" + body + "\n0\n\n"},
             {"Transfer-Encoding: chunked", chunk + ";" + std::string(100'000, 'e') + "\r\n" + body + "\r\n0\r\n\r\n"},
             {"X-Note: a\rb\r\nContent-Length: " + length, body},
         }) {
        const std::string reply =
            Exchange(_port, "POST /game/ranks/board HTTP/1.1\r\nHost: x\r\n" + framing + "\r\n\r\n" + sent + hidden);
        EXPECT_EQ(StatusOf(reply), 400) << framing.substr(0, 60);
        EXPECT_NE(reply.find("Connection: close\r\n"), std::string::npos) << reply.substr(0, 300);
        EXPECT_EQ(reply.find("HTTP/1.1", 1), std::string::npos) << "the hidden request was answered: " << reply;
        const Json refusal = Json::parse(BodyOf(reply), nullptr, false);
        EXPECT_EQ(refusal.is_object() ? refusal.value("error", "") : "", "Le serveur n'a pas pu lire la demande.");
    }
}

TEST_F(ServerUnderAttack, OneAddressHoldsOnlyAFewConnections) {
    constexpr int Allowed = 32;
    constexpr int TooMany = 8;
    std::vector<RawConnection> held;
    for (int n = 0; n < Allowed + TooMany; ++n)
        held.emplace_back(_port, "127.0.2.1");
    // Those beyond the address's share are told so, as a game understands it, and closed.
    int refused = 0;
    for (RawConnection& connection : held) {
        connection.Send(KeptAlive(std::string(AskRelease)));
        const std::string reply = connection.ReadReply();
        if (StatusOf(reply) == 503) {
            ++refused;
            EXPECT_NE(Json::parse(BodyOf(reply), nullptr, false).value("error", ""), "") << reply;
            EXPECT_TRUE(connection.IsHungUp(60'000ms));
        } else {
            EXPECT_EQ(StatusOf(reply), 200) << reply.substr(0, 200);
        }
    }
    EXPECT_EQ(refused, TooMany);
    EXPECT_EQ(StatusOf(Exchange(_port, AskRelease, "127.0.2.2")), 200);

    held.clear();
    EXPECT_EQ(StatusOnceSettled(200, AskRelease, "127.0.2.1"), 200);

    // The operator learns why, once, and how to name a proxy that the server does not know.
    const std::string forwarded = "GET /game/app/version HTTP/1.1\r\nHost: x\r\nConnection: close\r\n"
                                  "X-Forwarded-For: 10.0.0.1\r\n\r\n";
    for (int n = 0; n < 3; ++n)
        EXPECT_EQ(StatusOf(Exchange(_port, forwarded, "127.0.2.3")), 200);
    const std::string log = LogOnceStopped();
    EXPECT_NE(log.find("127.0.2.1"), std::string::npos) << log;
    EXPECT_NE(log.find("--proxy 127.0.2.3"), std::string::npos) << log;
    EXPECT_EQ(std::ranges::count(log, '\n'), 2) << log;
}

TEST_F(ServerUnderAttack, AtItsLimitOfOpenFilesItWaitsAndRecovers) {
    // Enough files for its database and a few connections: the others wait to be taken in, and are served in turn.
    Start({}, "127.0.0.1:0", {"prlimit", "--nofile=90"});
    const std::string reading = KeptAlive(Post("ranks/board", Json{{"board", Today}}.dump()));
    constexpr int Flood = 200;
    std::vector<RawConnection> flood;
    for (int n = 0; n < Flood; ++n)
        flood.emplace_back(_port, Sender(n));
    for (int n = 0; n < 3; ++n) {
        flood[static_cast<std::size_t>(n)].Send(reading);
        EXPECT_EQ(StatusOf(flood[static_cast<std::size_t>(n)].ReadReply()), 200) << n;
    }
    flood.clear();
    EXPECT_EQ(StatusOnceSettled(200, Post("ranks/board", Json{{"board", Today}}.dump()), "127.0.0.1"), 200);
    EXPECT_EQ(_server->Stop(SIGTERM), 0);
}

TEST_F(ServerUnderAttack, AProxyIsManyPlayers) {
    // Also on a socket of IPv6, where the proxy's IPv4 connections come as ::ffff:127.0.2.9.
    for (const char* listen : {"127.0.0.1:0", "[::ffff:127.0.0.1]:0"}) {
        Start({"--proxy", "127.0.2.9"}, listen);
        constexpr int Connections = 40; // more than one player's
        std::vector<RawConnection> proxied;
        for (int n = 0; n < Connections; ++n)
            proxied.emplace_back(_port, "127.0.2.9");
        for (RawConnection& connection : proxied) {
            connection.Send(KeptAlive(std::string(AskRelease)));
            EXPECT_EQ(StatusOf(connection.ReadReply()), 200) << listen;
        }
    }

    // Each player behind it has a share of the reports, and one of them cannot take another's. A host of IPv6 holds
    // a whole /64, and has one share for it. A proxy may write its own line after the one that the player made up.
    const auto batch = [](const std::string& forwarded, int count) {
        const std::string body =
            Json{{"events", Json::array_t(static_cast<std::size_t>(count), {{"kind", "night"}, {"payload", "{}"}})}}
                .dump();
        return "POST /game/telemetry HTTP/1.1\r\nHost: x\r\nConnection: close\r\nX-Forwarded-For: " + forwarded +
               "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
    };
    const auto accepted = [&](const std::string& forwarded, int count = 1) {
        return Json::parse(BodyOf(Exchange(_port, batch(forwarded, count), "127.0.2.9")))["accepted"].get<int>();
    };
    for (const auto& [flooder, same, other] : {std::tuple{"10.0.0.1", "10.0.0.9, 10.0.0.1", "10.0.0.9, 10.0.0.2"},
                                               {"2001:db8:0:1::1", "2001:db8:0:1:ffff::2", "2001:db8:0:2::1"}}) {
        constexpr int AtOnce = 20; // as many as one request may have kept
        for (int flood = 0; flood < ReportQuota::PerAddress / AtOnce; ++flood) {
            const std::string madeUp = "10.9.0." + std::to_string(flood);
            EXPECT_EQ(accepted(madeUp + "\r\nX-Forwarded-For: " + flooder, AtOnce), AtOnce);
        }
        EXPECT_EQ(accepted(same), 0) << same;
        EXPECT_EQ(accepted(other), 1) << other;
    }
}

TEST_F(ServerUnderAttack, StopsWhenClientsLeaveBeforeTheirReply) {
    constexpr int Leaving = 300;
    const std::string request = Post("ranks/board", Json{{"board", Today}}.dump());
    for (int n = 0; n < Leaving; ++n) {
        RawConnection leaving(_port, Sender(n));
        leaving.Send(request);
        leaving.Abort();
    }
    EXPECT_EQ(StatusOf(Exchange(_port, AskRelease)), 200);

    const pid_t server = _server->Id();
    const std::jthread watchdog([server](const std::stop_token& stopped) {
        for (auto waited = 0ms; waited < 60s && !stopped.stop_requested(); waited += 10ms)
            std::this_thread::sleep_for(10ms);
        if (!stopped.stop_requested())
            kill(server, SIGKILL);
    });
    EXPECT_EQ(_server->Stop(SIGTERM), 0);
}

TEST_F(ServerUnderAttack, OutlivesALogThatNobodyReads) {
    _server->CloseOutput();
    // The server's writer waits for the database, gives up, and says so in its log.
    Database holder(_database);
    holder.RunScript("BEGIN IMMEDIATE");
    const std::string registering = Post("account/register", From(1, Named(1, 2)).dump());
    EXPECT_EQ(StatusOf(Exchange(_port, registering)), 500);
    holder.RunScript("ROLLBACK");
    EXPECT_EQ(StatusOf(Exchange(_port, registering)), 200);
}

TEST_F(ServerUnderAttack, AnHonestSlowRequestIsAnsweredAndATrickleIsCut) {
    // A save on a poor line, which a game waits 20 s for, sent after a first request and a pause on the same
    // connection.
    const std::string saving = KeptAlive(SavingAs(_port, 1, std::string(60'000, 'x')));
    RawConnection game(_port);
    game.Send(KeptAlive(std::string(AskRelease)));
    EXPECT_EQ(StatusOf(game.ReadReply()), 200);
    std::this_thread::sleep_for(2s);    // quiet, but well short of being hung up on
    constexpr std::size_t Each = 5'000; // a second: 12 s for the whole save
    RawConnection trickle(_port, "127.0.7.1");
    trickle.Send(saving.substr(0, 200));
    for (std::size_t sent = 0; sent < saving.size(); sent += Each) {
        game.Send(std::string_view(saving).substr(sent, Each));
        trickle.Send(" ");
        std::this_thread::sleep_for(1s);
    }
    const std::string reply = game.ReadReply();
    EXPECT_EQ(StatusOf(reply), 200) << reply.substr(0, 300);
    EXPECT_TRUE(trickle.IsHungUp(60'000ms));
}

TEST_F(ServerUnderAttack, ATelemetryFloodPushesOutNobodyElsesReports) {
    const auto batch = [](int count, const std::string& device, const std::function<std::string(int)>& playerId) {
        Json events = Json::array();
        for (int event = 0; event < count; ++event)
            events.push_back({{"kind", "night"}, {"playerId", playerId(event)}, {"device", device}, {"payload", "{}"}});
        return Post("telemetry", Json{{"events", events}}.dump());
    };
    const auto accepted = [&](const std::string& request, const std::string& from) {
        const std::string reply = Exchange(_port, request, from);
        EXPECT_EQ(StatusOf(reply), 200) << reply;
        const Json body = Json::parse(BodyOf(reply), nullptr, false);
        return body.is_object() ? body.value("accepted", -1) : -1;
    };
    // What honest games send: one for ten minutes, at the most that it sends; sixty players behind one address.
    constexpr int Batch = 20;
    constexpr int Minutes = 10;
    constexpr int Crowd = 60;
    for (int minute = 0; minute < Minutes; ++minute)
        EXPECT_EQ(accepted(batch(Batch, "honest", [](int) { return PlayerId(1); }), "127.0.3.1"), Batch) << minute;
    for (int player = 0; player < Crowd; ++player)
        EXPECT_EQ(accepted(batch(Batch, "crowd", [&](int) { return "crowd-" + std::to_string(player); }), "127.0.3.3"),
                  Batch)
            << player;
    // The same player id from everywhere is one sender.
    for (int flood = 0; flood < ReportQuota::PerPlayer / Batch + 1; ++flood)
        accepted(batch(Batch, "spread", [](int) { return PlayerId(2); }), Sender(flood));

    // A few addresses, each report under a new id, far more than the store keeps; with the heavy tests, enough ids
    // to fill the table of senders.
    const int floods = IsOptimisedRun() ? 5'000 : 1'250;
    std::vector<int> kept;
    for (int flood = 0; flood < floods; ++flood) {
        const std::string request =
            batch(100, "flood", [&](int event) { return "id-" + std::to_string(flood * 100 + event); });
        kept.push_back(accepted(request, "127.0.3." + std::to_string(10 + flood % 5)));
    }
    EXPECT_EQ(kept.front(), Batch) << "a game sends 20 at a time";
    EXPECT_LE(std::reduce(kept.begin(), kept.end()), 5 * ReportQuota::PerAddress);
    // A new player is heard still.
    EXPECT_EQ(accepted(batch(Batch, "late", [](int) { return PlayerId(3); }), "127.0.3.4"), Batch);

    Database reports(_database);
    Rows counted = reports.Query("SELECT sum(device = 'honest'), sum(device = 'crowd'), sum(device = 'late'), "
                                 "sum(player_id = ?1), count(*) FROM reports",
                                 PlayerId(2));
    ASSERT_TRUE(counted.Next());
    EXPECT_EQ(counted.Int(0), Minutes * Batch);
    EXPECT_EQ(counted.Int(1), Crowd * Batch);
    EXPECT_EQ(counted.Int(2), Batch);
    EXPECT_EQ(counted.Int(3), ReportQuota::PerPlayer);
    EXPECT_EQ(counted.Int(4), Reports::MaxKept);
}

}
}
