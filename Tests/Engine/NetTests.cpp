/*
 * Checks the HTTP client against small local servers that send fixed bytes, and also the parsing
 * of addresses and the lock on a folder. Fetch sends a request and runs the stage until the reply
 * is there. Tests then look at two sides: the outcome that the client reports, and the requests
 * that the server really received.
 */
#include "Engine/Base/Files.h"
#include "Engine/Base/FolderLock.h"
#include "Engine/Net/Address.h"
#include "Engine/Net/HttpClient.h"
#include "Engine/Net/StandInNetwork.h"
#include "Tests/Support/Await.h"
#include "Tests/Support/CannedServer.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace testing;
using Tests::CannedServer;

namespace {

// Promises ten bytes and sends five, which serves both as a broken reply and as a download that is
// half done.
constexpr const char* HalfAReply = "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\n12345";

struct Http : Test {
    HttpReply Fetch(HttpRequest request) { return Await(Stage, Client.Send(std::move(request))); }

    // Stands first, because the client and the path below are taken from it.
    Tests::Stage Stage;
    HttpClient& Client = Stage.Scene().System<HttpClient>();
    std::filesystem::path File = Stage.Host().App().DataFolder / "download";
};

// The request is taken by value: the coroutine outlives the call, and a reference to the caller's
// temporary would dangle after the first wait. The client is a reference and must outlive the
// routine.
Task<> SendInTurn(HttpClient& client, HttpRequest request, int count) {
    for (int i = 0; i < count; ++i)
        co_await client.Send(request);
}

TEST_F(Http, APostCarriesItsBodyAndAGetNone) {
    const CannedServer server(CannedServer::Reply(201, "ça va"));
    // The length is given because the zero byte would otherwise end the text after "a". With the 2
    // MiB that follow, the body is 2097155 bytes.
    const std::string body = std::string("a\0b", 3) + std::string(2 << 20, 'x');

    const HttpReply reply = Fetch({HttpMethod::Post, server.Url() + "/in", body, "text/odd"});
    EXPECT_TRUE(reply.IsSuccess());
    EXPECT_EQ(reply.Body, "ça va");
    Fetch({.Url = server.Url() + "/out"});

    const std::vector<std::string> requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_TRUE(requests[0].ends_with(body));
    // The start is enough for the headers and keeps a failure from printing megabytes. Without
    // "Expect" the client does not ask for leave before it sends a large body.
    EXPECT_THAT(requests[0].substr(0, 300),
                AllOf(StartsWith("POST /in "), HasSubstr("Content-Type: text/odd\r\n"), Not(HasSubstr("Expect"))));
    EXPECT_THAT(requests[1], AllOf(StartsWith("GET /out "), Not(HasSubstr("Content-"))));
}

TEST_F(Http, HostileRepliesAreOutcomes) {
    const CannedServer elsewhere(CannedServer::Reply(200, "lured"));
    const auto redirect = [](std::string to) { return CannedServer::Reply(307, "", "Location: " + to + "\r\n"); };
    // A status that arrived is kept even if the reply is then refused or cut short. The huge reply
    // states no length, so its size shows only while it is being read. A redirected POST is handed
    // back as the answer, while a GET fails when it is sent to plain http or to a file.
    const struct {
        const char* Name;
        HttpMethod Method;
        std::string Bytes;
        HttpOutcome Outcome;
        int Status;
    } cases[] = {
        {"error status", HttpMethod::Get, CannedServer::Reply(503, "busy"), HttpOutcome::Answered, 503},
        {"silence", HttpMethod::Get, "", HttpOutcome::ConnectionFailed, 0},
        {"not HTTP", HttpMethod::Get, "\x16\xff noise\r\n\r\n", HttpOutcome::ConnectionFailed, 0},
        {"cut short", HttpMethod::Get, HalfAReply, HttpOutcome::ConnectionFailed, 200},
        {"huge", HttpMethod::Get, "HTTP/1.1 200 OK\r\n\r\n" + std::string(3 << 20, 'x'), HttpOutcome::Unusable, 200},
        {"redirected POST", HttpMethod::Post, redirect(elsewhere.Url()), HttpOutcome::Answered, 307},
        {"redirect to http", HttpMethod::Get, redirect(elsewhere.Url()), HttpOutcome::Unusable, 307},
        {"redirect to a file", HttpMethod::Get, redirect("file:///etc/hostname"), HttpOutcome::Unusable, 307},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Name);
        const CannedServer server(test.Bytes);
        const HttpReply reply = Fetch({test.Method, server.Url()});
        EXPECT_EQ(reply.Outcome, test.Outcome) << reply.Error;
        EXPECT_EQ(reply.Status, test.Status);
        EXPECT_FALSE(reply.IsSuccess());
    }
    // The lure was never contacted, whatever the outcomes say.
    EXPECT_THAT(elsewhere.Requests(), IsEmpty());
}

// A cloud copy that the server only just took in comes back a little larger, wrapped in its reply.
TEST_F(Http, AReplyAsLargeAsTheServersLimitArrivesWhole) {
    // 1052672 bytes have to pass, while the 3 MiB of the huge reply above are refused: the limit
    // must stay between the two.
    const std::string copy((1 << 20) + 4096, 'c');
    const CannedServer server(CannedServer::Reply(200, copy));
    const HttpReply reply = Fetch({.Url = server.Url()});
    ASSERT_TRUE(reply.IsSuccess()) << reply.Error;
    EXPECT_EQ(reply.Body.size(), copy.size());
}

TEST_F(Http, OnlyWebAddressesAreReached) {
    const CannedServer server(CannedServer::Reply(200, "reached"));
    // The bare host and port, without a scheme: even a server that exists is not reached that way.
    const std::string host = server.Url().substr(server.Url().rfind('/') + 1);
    for (const std::string& url : {std::string("file:///etc/hostname"), "gopher://" + host, host, std::string()})
        EXPECT_EQ(Fetch({.Url = url}).Outcome, HttpOutcome::ConnectionFailed) << url;
    EXPECT_THAT(server.Requests(), IsEmpty());
}

TEST_F(Http, AStalledRequestTimesOutAndHoldsUpNoOther) {
    const CannedServer stalled("", CannedServer::Then::Stalls);
    const CannedServer prompt(CannedServer::Reply(200, ""));
    // The returned task is dropped on purpose, so a request is still open while the others run and
    // when the fixture is torn down.
    Client.Send({.Url = stalled.Url()}); // still waiting when the scene ends
    EXPECT_TRUE(Fetch({.Url = prompt.Url()}).IsSuccess());
    EXPECT_EQ(Fetch({.Url = stalled.Url(), .TimeoutSeconds = 0.1}).Outcome, HttpOutcome::ConnectionFailed);
}

TEST_F(Http, OnlyAWholeDownloadLeavesAFile) {
    const std::string package(3 << 20, 'p');
    const CannedServer whole(CannedServer::Reply(200, package));
    EXPECT_TRUE(Fetch({.Url = whole.Url(), .DownloadTo = File}).IsSuccess());
    // Compared as a truth value, so that a failure does not print 3 MiB. The limit on the size of
    // a reply in memory does not apply to a download.
    EXPECT_TRUE(Files::Read(File) == package);
    // File is a regular file by now, so nothing can be created below it, and the error reaches the
    // caller as an exception.
    EXPECT_THROW(Fetch({.Url = whole.Url(), .DownloadTo = File / "below"}), std::filesystem::filesystem_error);

    // The first round finds the complete file from above still in place: a failed download also
    // removes what was there before.
    for (const std::string& bytes : {CannedServer::Reply(404, "no such file"), std::string(HalfAReply)}) {
        const CannedServer server(bytes);
        EXPECT_FALSE(Fetch({.Url = server.Url(), .DownloadTo = File}).IsSuccess());
        EXPECT_FALSE(exists(File));
    }
}

TEST_F(Http, ADownloadShowsItsProgressAndCanBeCancelled) {
    const CannedServer server(HalfAReply, CannedServer::Then::Stalls);
    const auto watch = std::make_shared<HttpWatch>();
    const Task<HttpReply> download = Client.Send({.Url = server.Url(), .DownloadTo = File}, watch);
    // Five bytes of ten have come and no more will, so the progress stays at a half until the
    // download is cancelled.
    ASSERT_TRUE(Stage.Until([&] { return watch->Progress.ReceivedBytes == 5; }));
    EXPECT_EQ(watch->Progress.Fraction(), 0.5f);

    watch->Cancelled = true;
    EXPECT_EQ(Await(Stage, download).Outcome, HttpOutcome::Cancelled);
    EXPECT_FALSE(exists(File));
}

TEST_F(Http, QuittingFinishesAChainOfRequestsButDoesNotWaitForEver) {
    const CannedServer server(CannedServer::Reply(200, ""));
    const Routine chain = SendInTurn(Client, {.Url = server.Url()}, 2);
    Stage.Runtime().Quit();
    // The second request is sent only once the first is answered, so Quit has to keep the stage
    // going between the two.
    EXPECT_FALSE(chain.IsRunning());
    EXPECT_EQ(server.Requests().size(), 2u);

    const auto silent = std::make_shared<StandInNetwork>();
    silent->AnswerAll(std::nullopt);
    Stage.Host().SetNetwork(silent);
    const Routine hopeless = SendInTurn(Client, {}, 1);
    Stage.Runtime().Quit();
    // With no answer ever coming, Quit gives up and leaves the routine unfinished.
    EXPECT_TRUE(hopeless.IsRunning());
}

TEST(Address, ReadsOnlyAbsoluteAddresses) {
    // The scheme comes out in lower case. The user, the port, the query and the fragment are not
    // part of the three fields.
    EXPECT_THAT(Address::Parse("HTTPS://me@example.org:8443/a/b.apk?x=1#y"),
                Optional(FieldsAre("https", "example.org", "/a/b.apk")));
    EXPECT_FALSE(Address::Parse("ftp://example.org").value().IsWeb());
    // The last text is given with its length of 20 because it holds a zero byte, where a C string
    // would end and show a different host.
    const std::string_view refused[] = {"",         "example.org/a",   "http:/example.org",
                                        "https://", "https://a b.org", {"https://a.org\0.b.org", 20}};
    for (const std::string_view text : refused)
        EXPECT_FALSE(Address::Parse(text)) << text;
    // Characters outside ASCII are escaped byte by byte, so é becomes two escapes.
    EXPECT_EQ(Address::Escape("é 1.0, a&b=~"), "%C3%A9%201.0%2C%20a%26b%3D~");
}

TEST(FolderLock, HasOneHolderAtATime) {
    const TemporaryFolder folder;
    std::optional<FolderLock> first = FolderLock::TryTake(folder / "data");
    EXPECT_TRUE(first);
    // Refused even to the process that already holds the folder.
    EXPECT_FALSE(FolderLock::TryTake(folder / "data"));
    EXPECT_TRUE(FolderLock::TryTake(folder / "other"));
    first.reset();
    // The lock lasts as long as the object that holds it.
    EXPECT_TRUE(FolderLock::TryTake(folder / "data"));
}

}
