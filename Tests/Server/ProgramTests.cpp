/*
 * Runs the server as a child process and judges it from outside: by its HTTP replies, its exit
 * codes and the files it leaves behind. The fixture gives a test its own folder and database path,
 * and reads the server's URL from the first line that the server prints. Start must therefore come
 * before Client, Post or Release, which build on that URL. A test may stop the server and call
 * Start again: the database stays, so the new process shows what the old one had stored.
 */
#include "Server/Accounts.h"
#include "Server/Api.h"
#include "Tests/Server/Requests.h"
#include "Tests/Support/Server/PatientClient.h"
#include "Tests/Support/Server/ServerProcess.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>

namespace Kovalune::Server::Tests {
namespace {

class ServerProgram : public testing::Test {
protected:
    ServerProgram() { std::filesystem::create_directories(_folder); }
    ~ServerProgram() override { std::filesystem::remove_all(_folder); }

    void Start(std::vector<std::string> arguments = {}) {
        // Port 0 lets the system pick a free port, so the address is known only from the line that
        // the server prints.
        arguments.insert(arguments.end(), {"--db", _database, "--listen", "127.0.0.1:0"});
        // The new process starts before the assignment destroys the old one, so a test that starts
        // again stops the first server beforehand.
        _server = std::make_unique<ServerProcess>(arguments);
        _url = _server->ReadLine();
        ASSERT_TRUE(_url.starts_with("http://127.0.0.1:")) << _url;
    }

    httplib::Client Client() const { return ::Tests::PatientClient(_url); }

    /// Null unless the request was acknowledged.
    Json Post(const std::string& path, const Json& request) const {
        const httplib::Result result = Client().Post("/game/" + path, request.dump(), "application/json");
        return result && result->status == 200 ? Json::parse(result->body) : Json();
    }

    Json Release() const {
        const httplib::Result result = Client().Get("/game/app/version");
        return result ? Json::parse(result->body) : Json();
    }

    std::string WriteFile(const std::string& name, const std::string& text) const {
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before its path is handed to a server.
        std::ofstream(_folder / name) << text;
        return _folder / name;
    }

    // The process id keeps apart test programs that run side by side. Tests within one program
    // reuse the name, each after the destructor has removed the folder.
    const std::filesystem::path _folder = testing::TempDir() + "kovalune-server-" + std::to_string(getpid());
    // Built from _folder, which must stay declared above it, since members are initialised in the
    // order of their declaration.
    const std::string _database = _folder / "server.db";
    std::unique_ptr<ServerProcess> _server;
    std::string _url;
};

TEST_F(ServerProgram, PublishesItsReleaseAndStopsCleanly) {
    Start();
    EXPECT_EQ(Release()["downloadUrl"], "");
    EXPECT_EQ(_server->Stop(SIGTERM), 0);
    // SQLite removes its write-ahead log when the last connection closes properly, so a leftover
    // file betrays an exit that skipped this.
    EXPECT_FALSE(std::filesystem::exists(_database + "-wal")) << "the database was not closed";

    const Json release = {{"versionCode", 12},
                          {"versionName", "1.2.0"},
                          {"downloadUrl", "https://example.org"},
                          {"apkUrl", "https://example.org/k.apk"},
                          {"notes", "Fête"},
                          {"required", true}};
    // The second run covers what the first did not: a release read from a file, an accented letter
    // in it, and SIGINT instead of SIGTERM.
    Start({"--release", WriteFile("release.json", release.dump())});
    EXPECT_EQ(Release(), release);
    EXPECT_EQ(_server->Stop(SIGINT), 0);
}

// Players save and submit scores as fast as they are answered, then the server is killed in the
// midst of it. After a restart nothing acknowledged may be missing, but more may be there: with 12
// turns acknowledged, 13 can come back, because the server may have stored a request whose reply
// never arrived. Hence the comparisons with "at least".
TEST_F(ServerProgram, WhatItAcknowledgedSurvivesAKillAndHoldsNoCode) {
    constexpr int Players = 4;
    Start();
    std::array<std::atomic<int>, Players> acknowledged{};
    {
        // Leaving the block joins these threads, so the files and the final counts are read when
        // no game is running. The kill has to come inside the block, as only a failed request ends
        // a game.
        std::vector<std::jthread> games;
        std::atomic<int> playing = Players;
        for (int player = 0; player < Players; ++player) {
            // The number is captured by value, because the loop changes its variable while the
            // threads run.
            games.emplace_back([&, player] {
                std::atomic<int>& turn = acknowledged[static_cast<std::size_t>(player)];
                Post("account/register", From(player, Named(1, 2)));
                // A turn counts once both the save and the score are acknowledged. At 12
                // acknowledged turns, the thread sends 13 twice and moves on only if neither reply
                // is null.
                while (!Post("account/save", From(player, {{"save", std::to_string(turn + 1)}})).is_null() &&
                       !Post("ranks/submit", From(player, {{"board", Today}, {"score", turn + 1}})).is_null())
                    ++turn;
                --playing;
            });
        }
        // A game that drops out early also ends the wait, since its count might otherwise stay
        // below ten for good. The check after the loop then reports it.
        while (playing == Players && std::ranges::any_of(acknowledged, [](const auto& turn) { return turn < 10; }))
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        EXPECT_EQ(playing, Players);
        // Writing to a socket whose other end is gone raises SIGPIPE, which by default would end
        // the test program, so it is ignored before the kill.
        std::signal(SIGPIPE, SIG_IGN); // the games are cut off in mid-request
        EXPECT_EQ(_server->Stop(SIGKILL), -SIGKILL);
    }

    std::stringstream stored;
    // Collects the raw bytes of the database and the files beside it, before the restart can
    // rewrite them.
    for (const auto& file : std::filesystem::directory_iterator(_folder))
        stored << std::ifstream(file.path()).rdbuf() << '\n';

    Start();
    for (int player = 0; player < Players; ++player) {
        const int turn = acknowledged[static_cast<std::size_t>(player)];
        EXPECT_GE(std::stoi(Post("account/restore", {{"code", Code(player)}})["save"].get<std::string>()), turn);
        EXPECT_GE(Post("ranks/board", From(player, {{"board", Today}}))["me"]["score"], turn);
        // Finding the player's id shows that the search does reach stored accounts. Without it,
        // the absence of the code would prove little.
        EXPECT_NE(stored.view().find(PlayerId(player)), std::string::npos);
        EXPECT_EQ(stored.view().find(Code(player)), std::string::npos);
    }
}

TEST_F(ServerProgram, RefusesInFrenchHoweverTheRequestIsDressed) {
    Start();
    // Returns nothing because ASSERT_TRUE leaves the function with a plain return, which a lambda
    // giving a value could not hold.
    const auto expectRefused = [](int status, const httplib::Result& result) {
        ASSERT_TRUE(result) << status;
        EXPECT_EQ(result->status, status);
        EXPECT_TRUE(Json::parse(result->body).contains("error"));
    };
    const std::string path = "/game/account/save";
    const std::string huge(3 * Api::MaxBodyBytes, ' ');
    // A body given by a provider without a length goes out in chunks, with no Content-Length
    // header.
    const auto inChunks = [&](std::size_t, httplib::DataSink& sink) {
        sink.write("{}", 2);
        sink.done();
        return true;
    };
    httplib::Client compressing = Client();
    compressing.set_compress(true);

    expectRefused(413, Client().Post(path, huge, "application/json"));
    expectRefused(400, Client().Post(path, inChunks, "application/json")); // a game tells its length
    // A run of spaces compresses to a small fraction, so here it is the inflated size that exceeds
    // the limit.
    expectRefused(413, compressing.Post(path, huge, "application/json"));
    expectRefused(400, Client().Post(path, "", "multipart/form-data; boundary=x"));
    expectRefused(405, Client().Delete(path));
    // The limit on a request's path lies between these two lengths: 8000 letters are still looked
    // up and not found, 9000 are refused for their length.
    expectRefused(404, Client().Post("/" + std::string(8000, 'a')));
    expectRefused(414, Client().Get("/" + std::string(9000, 'a')));
}

TEST_F(ServerProgram, AClientCannotFillTheDisk) {
    // With this machine named as the proxy, the server counts by the X-Forwarded-For header, so
    // one test can pose as several addresses.
    Start({"--proxy", "127.0.0.1"});
    const auto registering = [&](int player, const std::string& from) {
        const httplib::Result result = Client().Post("/game/account/register", {{"X-Forwarded-For", from}},
                                                     From(player, Named(1, 2)).dump(), "application/json");
        return result ? result->status : 0;
    };
    // Accounts cost nothing to make: one address may open a crowd's, and no more.
    for (int player = 0; player < RegistrationQuota::PerAddress; ++player)
        ASSERT_EQ(registering(player, "10.0.0.1"), 200) << player;
    // The loop used the numbers below PerAddress, so this player is new. The same player then
    // succeeds from another address, which shows that the quota belongs to the address.
    EXPECT_EQ(registering(RegistrationQuota::PerAddress, "10.0.0.1"), 503);
    EXPECT_EQ(registering(RegistrationQuota::PerAddress, "10.0.0.2"), 200);
    EXPECT_EQ(registering(0, "10.0.0.1"), 200) << "asked again, an account that exists is no new one";

    // A compressed save may not inflate far beyond what was sent; an honest one, a few times smaller, is kept.
    httplib::Client compressing = Client();
    compressing.set_compress(true);
    const auto saving = [&](const std::string& save) {
        const httplib::Result result =
            compressing.Post("/game/account/save", From(0, {{"save", save}}).dump(), "application/json");
        return result ? result->status : 0;
    };
    // The JSON around the save takes 59 bytes, so the inflated body stays 41 bytes below
    // MaxBodyBytes. The refusal is thus due to how far it inflates and not to its size.
    EXPECT_EQ(saving(std::string(Api::MaxBodyBytes - 100, ' ')), 413);
    std::string varied;
    // Gives "0,7919,5831,3743," and so on: digits with little repetition, which compress far less
    // than the spaces above.
    for (int n = 0; varied.size() < 500'000; ++n)
        varied += std::to_string(n * 7'919 % 10'007) + ',';
    EXPECT_EQ(saving(varied), 200);
    EXPECT_EQ(Post("account/restore", {{"code", Code(0)}})["save"], varied);
}

TEST_F(ServerProgram, DoesNotShareItsPort) {
    Start();
    // The size of the literal counts its terminating zero, so 8 - 1 = 7 characters are cut and the
    // address with its port remains.
    ServerProcess second({"--db", _database, "--listen", _url.substr(std::size("http://") - 1)});
    ASSERT_TRUE(second.ReadLine().starts_with("kovalune-server: cannot listen"));
    // Status 1 stands for a failure to run, apart from the 2 that bad arguments give in the next
    // test.
    EXPECT_EQ(second.Wait(), 1);
}

TEST_F(ServerProgram, AnswersABadArgumentWithOneLine) {
    // Among these, 65536 is one above the highest port and "8470" lacks an address. The last one
    // names a file that exists but holds plain text.
    for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
             {},
             {"--db"},
             {"--db", _database, "--loud"},
             {"--db", _database, "--listen", "8470"},
             {"--db", _database, "--listen", "127.0.0.1:65536"},
             {"--db", _database, "--proxy", "proxy.example.org"},
             {"--db", _database, "--release", _folder / "missing.json"},
             {"--db", _database, "--release", WriteFile("release.json", R"({"required": "yes"})")},
             {"--db", WriteFile("notes.txt", "This is not a database.")},
         }) {
        ServerProcess server(arguments);
        ASSERT_TRUE(server.ReadLine().starts_with("kovalune-server: ")) << testing::PrintToString(arguments);
        // An empty line here means that the output has ended, so the message was the only line.
        EXPECT_EQ(server.ReadLine(), "");
        EXPECT_EQ(server.Wait(), 2);
    }
    for (const char* question : {"--help", "--version"}) {
        ServerProcess server({question});
        EXPECT_NE(server.ReadLine().find("kovalune-server "), std::string::npos);
        EXPECT_EQ(server.Wait(), 0);
    }
}

}
}
