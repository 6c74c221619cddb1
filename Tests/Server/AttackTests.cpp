#include "Server/Api.h"
#include "Server/Database.h"
#include "Server/Reports.h"
#include "Tests/Server/RawConnection.h"
#include "Tests/Server/Requests.h"
#include "Tests/Support/Server/ServerProcess.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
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

    void Start(std::vector<std::string> arguments = {}, const std::string& listen = "127.0.0.1:0") {
        _server.reset();
        arguments.insert(arguments.end(), {"--db", _database, "--listen", listen});
        _server = std::make_unique<ServerProcess>(arguments);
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

TEST_F(ServerUnderAttack, ThousandTricklesHoldNobodyUpAndAreCutOff) {
    if (!IsOptimisedRun())
        GTEST_SKIP() << "run by the optimised build";
    constexpr int Trickles = 1'000;
    constexpr auto Every = 200ms;
    constexpr auto Beyond = 11s; // the server's deadline for a whole request is 10 s from its first byte

    std::vector<RawConnection> trickles;
    for (int n = 0; n < Trickles; ++n) {
        trickles.emplace_back(_port, Sender(n));
        const bool isBody = n % 2 == 1;
        trickles.back().Send(isBody ? Post("ranks/board", std::string(100'000, ' ')).substr(0, 150)
                                    : "POST /game/ranks/board HTTP/1.1\r\nHost: x\r\n");
    }

    Clock::duration slowest{};
    int answered = 0;
    const Clock::time_point start = Clock::now();
    while (Clock::now() - start < Beyond) {
        for (int n = 0; n < Trickles; ++n)
            trickles[static_cast<std::size_t>(n)].Send(n % 2 == 1 ? " " : "a:b\r\n");
        slowest = std::max(slowest, TimeToAnswer());
        ++answered;
        std::this_thread::sleep_for(Every);
    }
    EXPECT_LT(slowest, 50ms) << "after " << answered << " requests";
    EXPECT_TRUE(std::ranges::all_of(trickles, [](RawConnection& trickle) { return trickle.IsHungUp(1s); }));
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
    while (sent < Flood) {
        RawConnection flood(_port);
        ++connections;
        flood.Send("POST /game/ranks/board HTTP/1.1\r\nHost: x\r\n");
        for (; sent < Flood && flood.Send(lines); sent += lines.size()) {
        }
        if (connections % 64 == 0) {
            EXPECT_LT(TimeToAnswer(), 50ms);
        }
    }
    EXPECT_LT(TimeToAnswer(), 50ms);
    const auto [now, most] = ResidentMiB();
    EXPECT_LT(most, 100) << "now " << now << " MiB, after " << connections << " connections";
}

TEST_F(ServerUnderAttack, SlowBodiesTakeBoundedMemory) {
    if (!IsOptimisedRun())
        GTEST_SKIP() << "run by the optimised build";
    constexpr int Senders = 400; // each with a body of nearly 1 MiB, all but its last byte sent
    const std::string request = Post("account/save", std::string(Api::MaxBodyBytes - 1, ' '));
    std::vector<RawConnection> senders;
    for (int n = 0; n < Senders; ++n) {
        senders.emplace_back(_port, Sender(n));
        senders.back().Send(std::string_view(request).substr(0, request.size() - 1));
    }
    std::this_thread::sleep_for(200ms); // for the last bodies to come in
    EXPECT_EQ(StatusOf(Exchange(_port, request, "127.0.4.1")), 503);
    EXPECT_LT(TimeToAnswer(), 50ms);
    const auto [now, most] = ResidentMiB();
    EXPECT_LT(most, 300) << "now " << now << " MiB";

    senders.clear();
    std::this_thread::sleep_for(200ms);                              // for the server to see them go
    EXPECT_EQ(StatusOf(Exchange(_port, request, "127.0.4.1")), 400); // read whole, and found not to be JSON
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
    EXPECT_LT(TimeToAnswer(), 50ms);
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
    // request that the proxy never saw, with an address that it never wrote.
    const std::string hidden(AskRelease);
    for (const std::string& framing :
         {"Content-Length: 0\r\nContent-Length: " + std::to_string(hidden.size()),
          "Transfer-Encoding: chunked\r\nContent-Length: " + std::to_string(hidden.size())}) {
        const std::string body = framing.starts_with("Transfer") ? "0\r\n\r\n" : "";
        const std::string reply =
            Exchange(_port, "POST /game/ranks/board HTTP/1.1\r\nHost: x\r\n" + framing + "\r\n\r\n" + body + hidden);
        EXPECT_EQ(StatusOf(reply), 400) << framing;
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
    std::this_thread::sleep_for(500ms); // the event loops take them in any order
    EXPECT_EQ(std::erase_if(held, [](RawConnection& connection) { return connection.IsHungUp(); }), TooMany);
    EXPECT_EQ(StatusOf(Exchange(_port, AskRelease, "127.0.2.2")), 200);

    held.pop_back();
    std::this_thread::sleep_for(100ms); // for the server to see the close
    EXPECT_EQ(StatusOf(Exchange(_port, AskRelease, "127.0.2.1")), 200);
}

TEST_F(ServerUnderAttack, AProxyIsManyPlayers) {
    // Also on a socket of IPv6, where the proxy's IPv4 connections come as ::ffff:127.0.2.9.
    for (const char* listen : {"127.0.0.1:0", "[::ffff:127.0.0.1]:0"}) {
        Start({"--proxy", "127.0.2.9"}, listen);
        constexpr int Connections = 40; // more than one player's
        std::vector<RawConnection> proxied;
        for (int n = 0; n < Connections; ++n)
            proxied.emplace_back(_port, "127.0.2.9");
        std::this_thread::sleep_for(500ms);
        EXPECT_EQ(std::ranges::count_if(proxied, [](RawConnection& connection) { return connection.IsHungUp(); }), 0)
            << listen;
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
        for (auto waited = 0ms; waited < 5s && !stopped.stop_requested(); waited += 10ms)
            std::this_thread::sleep_for(10ms);
        if (!stopped.stop_requested())
            kill(server, SIGKILL);
    });
    EXPECT_EQ(_server->Stop(SIGTERM), 0);
}

TEST_F(ServerUnderAttack, ATelemetryFloodPushesOutNobodyElsesReports) {
    const auto batch = [](int count, const std::string& device, const std::string& playerId) {
        Json events = Json::array();
        for (int event = 0; event < count; ++event)
            events.push_back({{"kind", "night"}, {"playerId", playerId}, {"device", device}, {"payload", "{}"}});
        return Post("telemetry", Json{{"events", events}}.dump());
    };
    const std::string honest = Exchange(_port, batch(3, "honest", PlayerId(1)), "127.0.3.1");
    EXPECT_EQ(Json::parse(BodyOf(honest))["accepted"], 3) << honest;

    constexpr int Floods = 201; // more than the store keeps, 100 at a time
    std::vector<int> kept;
    for (int flood = 0; flood < Floods; ++flood) {
        const std::string reply = Exchange(_port, batch(100, "flood", "id-" + std::to_string(flood)), "127.0.3.2");
        ASSERT_EQ(StatusOf(reply), 200) << reply;
        kept.push_back(Json::parse(BodyOf(reply))["accepted"].get<int>());
    }
    EXPECT_EQ(kept.front(), 20) << "a game sends 20 at a time";
    EXPECT_LE(std::reduce(kept.begin(), kept.end()), ReportQuota::PerAddress);
    // The same player id from everywhere is one sender too.
    for (int flood = 0; flood < 10; ++flood)
        Exchange(_port, batch(20, "flood", PlayerId(2)), Sender(flood));

    Database reports(_database);
    Rows counted = reports.Query("SELECT sum(device = 'honest'), sum(player_id = ?1) FROM reports", PlayerId(2));
    ASSERT_TRUE(counted.Next());
    EXPECT_EQ(counted.Int(0), 3);
    EXPECT_EQ(counted.Int(1), ReportQuota::PerPlayer);
}

}
}
