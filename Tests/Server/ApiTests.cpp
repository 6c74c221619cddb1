/*
 * Sends requests to the game's server through Api::Handle, without a network, and checks the
 * status and the JSON of each reply. The fixture gives each test an empty database in memory; its
 * helpers build requests from small player numbers, which stand for an id and a code. Accounts are
 * registered first, since submitting, saving and renaming need an id with its matching code. The
 * last tests go below the API, to the reports, the database connections and the board keys.
 */
#include "Server/Api.h"
#include "Server/BoardKey.h"
#include "Tests/Server/Requests.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <filesystem>
#include <regex>

namespace Kovalune::Server::Tests {
namespace {

class ServerApi : public testing::Test {
protected:
    // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a value.
    // After a failure the body is still parsed and returned.
    Json Accepted(const std::string& path, const Json& request) {
        const Reply reply = _api.Handle("POST", "/game/" + path, request.dump());
        EXPECT_EQ(reply.Status, HttpStatus::Ok) << path << ": " << reply.Body;
        return Json::parse(reply.Body);
    }

    void ExpectRefused(int status, const std::string& path, const std::string& body) {
        // The body is cut to 200 characters in the message because some tests send very large
        // ones. A refusal must also carry a reason, not only a status.
        const Reply reply = _api.Handle("POST", "/game/" + path, body);
        EXPECT_EQ(static_cast<int>(reply.Status), status) << path << " " << body.substr(0, 200);
        EXPECT_NE(Json::parse(reply.Body).value("error", ""), "");
    }

    /// Gives the friend code.
    std::string Register(int player) { return Accepted("account/register", From(player, Named(1, 2)))["friendCode"]; }

    Json Submit(int player, int score, const std::string& board = Today) {
        return Accepted("ranks/submit", From(player, {{"board", board}, {"score", score}}));
    }

    Json Board(const Json& playerId, const Json& friends = Json::array()) {
        return Accepted("ranks/board", {{"board", Today}, {"playerId", playerId}, {"friends", friends}});
    }

    Json Restore(int player) { return Accepted("account/restore", {{"code", Code(player)}}); }

    Api _api{":memory:"};
};

TEST_F(ServerApi, AnAccountIsItsIdAndItsCodeTogether) {
    const std::string friendCode = Register(1);
    EXPECT_TRUE(std::regex_match(friendCode, std::regex("[0-9A-HJKMNP-TV-Z]{6}"))) << friendCode;
    EXPECT_NE(Register(2), friendCode);

    EXPECT_EQ(Accepted("account/register", From(1, Named(7, 8)))["friendCode"], friendCode);
    EXPECT_EQ(Restore(1)["nameTitle"], 7);

    // Mixes the id of one player with the code of another. A known id with a code nobody has is
    // 403; a code that belongs to another account is 409, whether the id is known or new. The 404
    // after them shows that the refused attempts did not create an account for code 3.
    const auto registering = [](int idOf, int codeOf) {
        return From(idOf, {{"code", Code(codeOf)}, {"nameTitle", 0}, {"namePlace", 0}}).dump();
    };
    ExpectRefused(403, "account/register", registering(1, 3));
    ExpectRefused(409, "account/register", registering(1, 2));
    ExpectRefused(409, "account/register", registering(3, 1));
    ExpectRefused(404, "account/restore", Json{{"code", Code(3)}}.dump());
}

TEST_F(ServerApi, TheCodeAloneBringsBackTheLastCopyAndName) {
    const std::string friendCode = Register(1);
    EXPECT_EQ(Restore(1)["save"], "");

    // Quotes, SQL text, a null byte and a letter outside ASCII must come back unchanged. The null
    // is appended as a character because a string built from a literal would end at it.
    const std::string save = std::string("{\"ville\":\"Kétou'); DROP TABLE copies;--\"}") + '\0' + "ɔ";
    EXPECT_EQ(Accepted("account/save", From(1, {{"save", "{}"}}))["revision"], 1);
    const std::string savedAt = Accepted("account/save", From(1, {{"save", save}}))["savedAt"];
    EXPECT_TRUE(std::regex_match(savedAt, std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ)"))) << savedAt;
    Accepted("account/name", From(1, Named(39, 40)));

    EXPECT_EQ(Restore(1), Json({{"playerId", PlayerId(1)},
                                {"friendCode", friendCode},
                                {"nameTitle", 39},
                                {"namePlace", 40},
                                {"revision", 2},
                                {"savedAt", savedAt},
                                {"save", save}}));
}

TEST_F(ServerApi, AWrongCodeChangesNothing) {
    Register(1);
    Register(2);
    const Json before = {Restore(1), Restore(2), Board(PlayerId(1))};

    // Another player's code, an unknown one and an empty one. The request holds the fields of all
    // three paths, so only the code can be the cause of the 403.
    for (const std::string& code : {Code(2), Code(3), std::string()}) {
        const Json request = From(
            1, {{"code", code}, {"save", "x"}, {"nameTitle", 9}, {"namePlace", 9}, {"board", Today}, {"score", 9}});
        for (const char* path : {"account/save", "account/name", "ranks/submit"})
            ExpectRefused(403, path, request.dump());
    }
    EXPECT_EQ(Json({Restore(1), Restore(2), Board(PlayerId(1))}), before);
}

TEST_F(ServerApi, ABoardKeepsEachPlayersBest) {
    Register(1);
    Register(2);
    Submit(2, 50);
    // A better score on another board, which must not touch today's: if it did, the 50 sent below
    // would not reach rank 1.
    Submit(2, 900, "semaine:2025-W10");

    struct Step {
        int Sent, Kept, Rank;
    };
    // A score of 0 already counts as playing, so the total is 2 from the start. Sending 10 after
    // 40 keeps 40, and 50 ties with player 2, so both share rank 1.
    for (const Step step : {Step{0, 0, 2}, {40, 40, 2}, {40, 40, 2}, {10, 40, 2}, {50, 50, 1}})
        EXPECT_EQ(Submit(1, step.Sent),
                  Json({{"board", Today}, {"score", step.Kept}, {"rank", step.Rank}, {"total", 2}}));
}

TEST_F(ServerApi, EveryRowHasItsTrueRankWhereverItAppears) {
    // Many ties, on both sides of the edges of the tally's buckets.
    constexpr std::array Scores{0, 1, 63, 64, 65, 4095, 4096, 51'234, 262'143, 262'144, 1 << 24, 1 << 30, INT_MAX};
    constexpr int Players = 70;
    std::map<std::string, int> bestOf;
    std::vector<std::string> codes;
    for (int player = 0; player < Players; ++player) {
        codes.push_back(Register(player));
        // Each player submits twice, in either order of size. Player 7 sends 51,234 and then,
        // since 7 / 2 * 5 is 15 and 15 % 13 is 2, only 63; player 4 sends 65 and then 1 << 24.
        for (const int turn : {player, player / 2 * 5}) {
            const int score = Scores[static_cast<std::size_t>(turn) % Scores.size()];
            Submit(player, score);
            bestOf[codes.back()] = std::max(bestOf[codes.back()], score);
        }
    }

    for (int player = 0; player < Players; ++player) {
        // Fifty friends is the most a request may name; the test of malformed requests sends 51
        // and is refused.
        const Json board = Board(PlayerId(player), std::vector(codes.end() - 50, codes.end()));
        ASSERT_EQ(board["total"], Players);
        ASSERT_EQ(board["top"].size(), Boards::TopRows);
        ASSERT_EQ(board["friends"].size(), 50);
        for (const Json& rows : {board["top"], board["friends"], Json::array({board["me"]})}) {
            int previous = INT_MAX;
            for (const Json& row : rows) {
                const int best = bestOf.at(row["friendCode"]);
                ASSERT_EQ(row["score"], best);
                // A rank is one more than the number of strictly better players, so bests of 9, 9
                // and 4 rank 1, 1 and 3.
                ASSERT_EQ(row["rank"], 1 + std::ranges::count_if(bestOf, [&](auto& of) { return of.second > best; }));
                ASSERT_EQ(row["isMe"], row["friendCode"] == codes[static_cast<std::size_t>(player)]);
                ASSERT_LE(best, std::exchange(previous, best));
            }
        }
    }
}

TEST_F(ServerApi, ABoardListsOnlyThoseWhoPlayedAndNoSecret) {
    const std::string played = Register(1);
    const std::string absent = Register(2);
    Submit(1, 12);

    // The asker has not played and gets rank 0. Among the friends, the repeated code gives one
    // row, while the one without a score and the unknown code give none.
    const Json board = Board(PlayerId(2), {played, absent, played, "?"});
    EXPECT_EQ(board["me"]["rank"], 0);
    EXPECT_EQ(board["friends"], Json::array({{{"rank", 1},
                                              {"score", 12},
                                              {"friendCode", played},
                                              {"nameTitle", 1},
                                              {"namePlace", 2},
                                              {"isMe", false}}}));
    for (const std::string& secret : {PlayerId(1), PlayerId(2), Code(1), Code(2)})
        EXPECT_EQ(board.dump().find(secret), std::string::npos);

    for (const Json& stranger : {Json(), Json(""), Json("nobody")})
        EXPECT_FALSE(Board(stranger).contains("me"));
}

TEST_F(ServerApi, MalformedRequestsAreRefusedWithAReason) {
    Register(1);
    for (const std::string& body : std::vector<std::string>{"", "{", "[]", "{}", "{\"code\":\"\xff\"}",
                                                            std::string(100'000, '[') + std::string(100'000, ']')})
        ExpectRefused(400, "account/restore", body);

    // Holds valid fields for each path tried below, so the one key replaced in a case is what gets
    // it refused.
    const Json sound = From(1, {{"save", ""}, {"nameTitle", 0}, {"namePlace", 0}, {"board", Today}, {"score", 1}});
    struct Case {
        const char *Path, *Key;
        Json Value;
    };
    // Several values sit just past a limit: 65 characters for an id, 64 for namePlace, 51 friends,
    // and 1LL << 31, one more than the INT_MAX accepted as a score elsewhere.
    for (const auto& [path, key, value] : std::vector<Case>{
             {"account/register", "playerId", ""},
             {"account/register", "playerId", std::string(65, 'a')},
             {"account/register", "code", "ABCDEFGHJKMNPQRU"},
             {"account/name", "nameTitle", -1},
             {"account/name", "namePlace", 64},
             {"account/save", "save", Json::object()},
             {"ranks/submit", "score", -1},
             {"ranks/submit", "score", 1.5},
             {"ranks/submit", "score", "1"},
             {"ranks/submit", "score", 1LL << 31},
             {"ranks/submit", "board", "mois:2025-03"},
             {"ranks/board", "board", nullptr},
             {"ranks/board", "playerId", 7},
             {"ranks/board", "friends", Json::array({7})},
             {"ranks/board", "friends", std::vector<std::string>(51, "ABCDEF")},
             {"telemetry", "events", Json::array({7})},
         }) {
        Json request = sound;
        request[key] = value;
        ExpectRefused(400, path, request.dump());
    }
    // The save alone is as long as a whole body may be, so the JSON around it takes the request
    // over the limit.
    ExpectRefused(413, "account/save", From(1, {{"save", std::string(Api::MaxBodyBytes, 'a')}}).dump());
    ExpectRefused(404, "account/delete", "{}");
    ExpectRefused(405, "app/version", "{}");
}

TEST_F(ServerApi, ABatchOfReportsCountsThoseThatAreKept) {
    // The first and last are kept: a null or absent playerId is allowed. The second is one byte
    // too long and the third has an unknown kind, yet neither makes the batch fail.
    const Json events = {{{"kind", "night"}, {"playerId", nullptr}, {"payload", "{}"}},
                         {{"kind", "crash"}, {"payload", std::string(Reports::MaxBytes + 1, 'a')}},
                         {{"kind", "weather"}},
                         {{"kind", "crash"}, {"appVersion", "1.0"}, {"device", "PC"}, {"payload", "{}"}}};
    EXPECT_EQ(Accepted("telemetry", {{"events", events}})["accepted"], 2);
}

TEST_F(ServerApi, OnlyReportsThatAreKeptCountAgainstTheirSender) {
    // Turned down whatever the shares, and so holding none of them: a kind that is not a game's, an id longer than
    // any player's, which the server would otherwise have to remember for the hour.
    const auto batch = [](const std::string& kind, const std::string& playerId) {
        // Parentheses matter in array_t: they ask for 100 copies of the event, where braces would
        // make a list of two elements.
        return Json{{"events", Json::array_t(100, {{"kind", kind}, {"playerId", playerId}, {"payload", "{}"}})}}.dump();
    };
    const auto accepted = [&](const std::string& body) {
        return Json::parse(_api.Handle("POST", "/game/telemetry", body, "10.0.0.1").Body)["accepted"].get<int>();
    };
    // Each kind of refusal is sent PerAddress times in all, enough to use up the address's share
    // if refusals counted. The valid batch afterwards still gets 20 of its 100 reports in.
    for (int flood = 0; flood < ReportQuota::PerAddress / 100; ++flood) {
        EXPECT_EQ(accepted(batch("weather", PlayerId(1))), 0);
        EXPECT_EQ(accepted(batch("night", std::string(65, 'p') + std::to_string(flood))), 0);
    }
    EXPECT_EQ(accepted(batch("night", PlayerId(1))), 20);
}

TEST(ServerReports, OnlyTheNewestCommittedOnesStay) {
    Database database(":memory:");
    Reports reports(database);
    // The bound is inclusive, so one report more than MaxKept is added and the first, with payload
    // 0, has to go.
    for (int i = 0; i <= Reports::MaxKept; ++i)
        reports.TryAdd({"night", "", "", "", std::to_string(i)});
    {
        // Ends without a commit, so the added report is undone along with any removal it caused;
        // the oldest kept is still 1.
        const Transaction abandoned(database, Access::Write);
        reports.TryAdd({"night", "", "", "", "abandoned"});
    }

    // In SQLite, a plain column beside min() takes its value from the row holding the minimum, so
    // payload is that of the oldest report.
    Rows oldest = database.Query("SELECT count(*), payload, min(id) FROM reports");
    ASSERT_TRUE(oldest.Next());
    EXPECT_EQ(oldest.Int(0), Reports::MaxKept);
    EXPECT_EQ(oldest.Text(1), "1");
}

TEST(ServerDatabase, EachConnectionCommitsOnlyOnceTheLogIsOnTheDisk) {
    // Each connection sets this for itself. With less, a power cut could lose what was acknowledged.
    constexpr int Full = 2;
    // Needs a real file, as a database in memory cannot use a write-ahead log. The process id
    // keeps parallel runs apart, and the inner block closes both connections before the folder is
    // removed.
    const std::filesystem::path folder = testing::TempDir() + "kovalune-durable-" + std::to_string(getpid());
    std::filesystem::create_directories(folder);
    {
        Database writer(folder / "server.db");
        Database reader(folder / "server.db");
        for (Database* connection : {&writer, &reader}) {
            Rows mode = connection->Query("PRAGMA journal_mode");
            ASSERT_TRUE(mode.Next());
            EXPECT_EQ(mode.Text(0), "wal");
            Rows synchronous = connection->Query("PRAGMA synchronous");
            ASSERT_TRUE(synchronous.Next());
            EXPECT_EQ(synchronous.Int(0), Full);
        }
    }
    std::filesystem::remove_all(folder);
}

TEST(ServerBoardKey, NamesARealDayOrWeek) {
    // 2024 is a leap year and 2020 has 53 ISO weeks. 2025 is neither, so the same day and week are
    // refused for it below, as are missing zeros, a trailing space and a week given as a day.
    for (const char* key : {"jour:2024-02-29", "semaine:2026-W01", "semaine:2020-W53"})
        EXPECT_TRUE(IsBoardKey(key)) << key;
    for (const char* key : {"", "jour:2025-02-29", "jour:2025-13-01", "jour:2025-3-7", "jour:2025-03-07 ",
                            "jour:2025-W10", "semaine:2025-W00", "semaine:2025-W53", "semaine:2025-W-1"})
        EXPECT_FALSE(IsBoardKey(key)) << key;
}

}
}
