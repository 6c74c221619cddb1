#include "Engine/Base/Files.h"
#include "Engine/Net/StandInNetwork.h"
#include "Scripts/App/Online/CloudSave.h"
#include "Scripts/App/Online/GameClient.h"
#include "Scripts/App/Online/TelemetryReporter.h"
#include "Scripts/Run/NightResult.h"
#include "Scripts/Run/Online/OnlineSettings.h"
#include "Scripts/Run/Online/RecoveryCode.h"
#include "Tests/Support/Await.h"
#include "Tests/Support/CannedServer.h"
#include "Tests/Support/LogWatch.h"
#include "Tests/Support/Server/LocalServer.h"

#include <gmock/gmock.h>

using namespace Kovalune::App::Online;
using namespace Kovalune::Run::Online;
using namespace testing;
using Engine::HttpReply;
using Kovalune::Run::Progress::PlayerProfile;
using Tests::CannedServer;

namespace {

constexpr const char* NotYetOnline = "Pas encore en ligne : elle partira dès que ton téléphone sera connecté.";
// Has the right shape for a recovery code. Tests use it both as an account's own code and as one
// that does not match the account.
constexpr const char* AnyCode = "0123456789ABCDEF";

/// The online services of one player, with no game around them.
struct Phone {
    explicit Phone(std::string server = "http://server.example") : Settings{std::move(server)} {}

    template <typename T>
    T Await(const Engine::Task<T>& task) {
        // A task moves on only while the stage runs, so this keeps running it until the task has
        // ended.
        return Tests::Await(Stage, task);
    }

    /// The message that the task fails with, marked when it is an offline failure.
    template <typename T>
    std::string FailureOf(const Engine::Task<T>& task) {
        // Only a ServerException becomes text; any other exception passes through and fails the
        // test.
        try {
            Await(task);
            return "no failure";
        } catch (const ServerException& failure) {
            return fmt::format("{}{}", failure.IsOffline() ? "offline: " : "", failure.what());
        }
    }

    Engine::StandInNetwork& FakeNetwork() {
        // The host shares the ownership, so the returned reference stays good for as long as this
        // network is the one installed.
        const auto network = std::make_shared<Engine::StandInNetwork>();
        Stage.Host().SetNetwork(network);
        return *network;
    }

    // Each member is built from those above it, so their order must stay. Server holds a pointer
    // to Settings: a test may change the address at any time, and the next request goes there.
    Tests::Stage Stage;
    OnlineSettings Settings;
    ServerConnection Server{Stage.Scene(), &Settings};
    GameClient Client{Server};
    PlayerProfile Profile = PlayerProfile::CreateNew("Cotonou", {}, {}, "cloth", "guardian");
    // What the last save wrote. Comparing it with Profile shows whether a change was saved or only
    // made in memory.
    PlayerProfile Stored;
    // Profile is reached through a function, so the copy sees it anew at each use, even after a
    // test has replaced it as a recovery would.
    CloudSave Cloud{Stage.Scene(), Client, [this]() -> PlayerProfile& { return Profile; },
                    [this] {
                        Stored = Profile;
                        return true;
                    }};
};

TEST(GameClient, TwoPlayersMeetOnTheRealServer) {
    const Tests::LocalServer server(R"({"versionName":"1.2.0","downloadUrl":"https://a.example","required":true})");
    // The extra slashes at the end of the address must do no harm.
    Phone ama(server.Url() + "//");
    Phone koffi(server.Url());
    const std::string board = "jour:2026-03-11";
    // The lower score goes first, so each player ranks 1 at the moment of sending. Ama drops to 2
    // only when Koffi's 90 arrives, as the board below shows.
    for (const auto& [phone, score] : {std::pair{&ama, 40}, {&koffi, 90}}) {
        phone->Await(phone->Cloud.EnsureAccount());
        const PlayerProfile& profile = phone->Profile;
        EXPECT_EQ(phone->Await(phone->Client.Submit(profile.PlayerId, profile.Account.RecoveryCode, board, score)).Rank,
                  1);
    }
    koffi.Await(koffi.Client.Rename(koffi.Profile.PlayerId, koffi.Profile.Account.RecoveryCode, 7, 9));

    const std::string friendCode = koffi.Profile.Account.FriendCode;
    const BoardResponse ranks = ama.Await(ama.Client.Board(board, ama.Profile.PlayerId, {friendCode}));
    // The row holds rank, score, friend code, title, place and whether it is the asking player's.
    // The last is false for Koffi because Ama asks.
    const auto isKoffi = FieldsAre(1, 90, friendCode, 7, 9, false);
    const auto isAma = FieldsAre(2, 40, ama.Profile.Account.FriendCode, _, _, true);
    EXPECT_THAT(ranks, FieldsAre(board, 2, ElementsAre(isKoffi, isAma), Optional(isAma), ElementsAre(isKoffi)));
    // Without a player id there is nobody to pick out, so the board has no row of one's own.
    EXPECT_FALSE(ama.Await(ama.Client.Board(board, "", {})).Me);

    EXPECT_THAT(ama.Await(ama.Client.LatestRelease()), FieldsAre(_, "1.2.0", "https://a.example", "", "", true));
    EXPECT_EQ(ama.Await(ama.Client.Telemetry({{"night", "id", "1.0", "phone", "{}"}})).Accepted, 1);
    // The player is known and the code well formed, but it belongs to another account, so the
    // server itself must refuse it.
    EXPECT_THAT(ama.FailureOf(ama.Client.Submit(ama.Profile.PlayerId, AnyCode, board, 99)), HasSubstr("code"));
}

TEST(GameClient, EveryBadReplyGetsItsFrenchMessage) {
    const std::string offline = fmt::format("offline: {}", GameClient::Wording.Offline);
    const std::string unreadable = "Le serveur du jeu ne répond pas (réponse illisible).";
    const std::string error500 = "Le serveur du jeu ne répond pas (erreur 500).";
    const auto reply = [](int status, std::string_view body) { return CannedServer::Reply(status, body); };
    // Unknown fields are ignored, but a wrong type, a wrong root or a malformed friend code spoils
    // the whole reply. The server's own words are shown only when they are a text that is not
    // blank, cut to 300 characters and an ellipsis. 3 << 20 spaces, 3,145,728 bytes, are too much
    // to accept and give an error even with status 200. The last case promises 10 bytes and sends
    // 2, which counts as a lost connection.
    const std::pair<std::string, std::string> cases[] = {
        {reply(200, R"({"later":1})"), "no failure"},
        {reply(200, ""), unreadable},
        {reply(200, "null"), unreadable},
        {reply(200, "[]"), unreadable},
        {reply(200, "{\"board\":\"\xff\"}"), unreadable},
        {reply(200, R"({"top":[{"rank":"first"}]})"), unreadable},
        {reply(200, std::string(100'000, '[')), unreadable},
        {reply(200, std::string(3 << 20, ' ') + "{}"), "Le serveur du jeu ne répond pas (erreur 200)."},
        {reply(500, R"({"error":" Trop tôt."})"), " Trop tôt."},
        {reply(500, R"( {"error":"Trop tôt."})"), error500},
        {reply(500, R"({"error":" "})"), error500},
        {reply(500, R"({"error":5})"), error500},
        {reply(500, "<html>"), error500},
        {reply(500, fmt::format(R"({{"error":"{:é<1000000}"}})", "")), fmt::format("{:é<300}…", "")},
        {reply(200, R"({"top":[{"rank":1,"friendCode":"7K2M9Q"}],"me":{"friendCode":"7K2M9Q"}})"), "no failure"},
        {reply(200, R"({"top":[{"rank":1,"friendCode":"7K2M9"}]})"), unreadable},
        {reply(200, R"({"friends":[{"friendCode":"7K2M9U"}]})"), unreadable},
        {reply(200, R"({"me":{"friendCode":"7k2m9q"}})"), unreadable},
        {"HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\n{}", offline},
    };
    Phone phone;
    for (const auto& [bytes, message] : cases) {
        const CannedServer server(bytes);
        // The same client is pointed at each new server through the settings it shares.
        phone.Settings.FunctionsUrl = server.Url();
        EXPECT_EQ(phone.FailureOf(phone.Client.Board("b", "", {})), message) << bytes.substr(0, 80);
    }

    Engine::StandInNetwork& network = phone.FakeNetwork();
    network.AnswerAll(std::nullopt);
    const double askedAt = phone.Stage.Host().Seconds();
    EXPECT_EQ(phone.FailureOf(phone.Client.LatestRelease()), offline);
    // A request that gets no answer is given up after 20 seconds of the stage's clock, and counts
    // as being offline.
    EXPECT_NEAR(phone.Stage.Host().Seconds() - askedAt, 20, 0.1);

    phone.Settings.FunctionsUrl = " ";
    EXPECT_EQ(phone.FailureOf(phone.Client.LatestRelease()), "Le jeu n'est pas encore relié à son serveur.");
    // The one request is the one that timed out: a blank address is refused before anything is
    // sent.
    EXPECT_EQ(network.Requests().size(), 1u);
}

TEST(CloudSave, AGameOutlastsAnOutageAndIsRecoveredOnAnotherPhone) {
    Tests::LocalServer server;
    Phone phone(server.Url());
    Phone other(server.Url());
    server.Stop();
    // A push during an outage does not throw. It has already made the recovery code and saved it,
    // so the later registration can use the same one.
    phone.Await(phone.Cloud.Push(false));
    const std::string code = phone.Stored.Account.RecoveryCode;
    EXPECT_TRUE(RecoveryCode::IsValid(code, RecoveryCode::Length));
    EXPECT_EQ(phone.Cloud.Status(), NotYetOnline);

    const Tests::LogWatch leaks(code);
    server.Start();
    phone.Stage.Seconds(40);
    ASSERT_TRUE(phone.Stage.Until([&] { return phone.Cloud.IsDue(); }));
    // The failed attempt was made at about 0 seconds and the next is due 45 seconds later, so
    // after 40 seconds there are still some 5 to wait.
    EXPECT_NEAR(phone.Stage.Host().Seconds(), 45, 0.1);
    phone.Await(phone.Cloud.EnsureAccount());
    EXPECT_EQ(phone.Cloud.Status(), "En ligne, première sauvegarde bientôt.");
    // EnsureAccount registers without uploading, so the server knows the code but has no copy to
    // give.
    EXPECT_EQ(other.FailureOf(other.Cloud.Restore(code)), "Ce compte n'a encore aucune sauvegarde.");

    phone.Profile.Earn(321);
    // Nobody awaits this push: quitting has to see it through, or the 321 cowries would not be in
    // the copy.
    phone.Cloud.Push(true);
    phone.Stage.Runtime().Quit();
    EXPECT_THAT(phone.Cloud.Status(), StartsWith("Sauvegardée en ligne le "));
    EXPECT_EQ(phone.Stored, phone.Profile);
    EXPECT_EQ(other.Await(other.Cloud.Restore(RecoveryCode::Format(code))), phone.Profile);
    // The copy on the server leaves the recovery code out. The check above still finds equal
    // profiles because Restore puts back the code that was typed.
    EXPECT_THAT(other.Await(other.Client.Restore(code)).Save, Not(HasSubstr(code)));
    EXPECT_EQ(leaks.Count(), 0u);
}

TEST(CloudSave, UploadsOnlyChangesAndTriesAgainAfterARefusal) {
    Phone phone;
    Engine::StandInNetwork& network = phone.FakeNetwork();
    int attempts = 0;
    phone.Cloud.OnChanged.Subscribe(phone.Cloud, [&] { ++attempts; });
    const HttpReply accepted = HttpReply::Answer(200, R"({"friendCode":"7K2M9Q","savedAt":"2026-03-11T23:30:00"})");
    network.AnswerAll(accepted);
    phone.Cloud.Push(false);
    phone.Cloud.Push(true); // one is already under way
    phone.Stage.Frames(5);
    phone.Await(phone.Cloud.Push(true)); // nothing has changed
    // Both notices come from the first push. The one made during it and the one with nothing to
    // send give none.
    EXPECT_EQ(attempts, 2);

    network.AnswerAll(HttpReply::Answer(500, R"({"error":"Disque plein."})"));
    phone.Cloud.MarkChanged();
    // Push(false) respects the pause between uploads and sends nothing here; Push(true) goes ahead
    // without waiting.
    phone.Await(phone.Cloud.Push(false)); // too soon
    phone.Await(phone.Cloud.Push(true));
    EXPECT_EQ(phone.Cloud.Status(), "Disque plein.");

    network.AnswerAll(accepted);
    phone.Await(phone.Cloud.Push(true));
    phone.Stage.Host().Bridge().Answer(Engine::StandInBridge::TimeZoneClass, "getOffset",
                                       [](const Engine::DeviceArguments&) { return std::int32_t{3'600'000}; });
    // The time sent by the server is read as UTC and moved by the phone's offset when the status
    // is asked for: 3,600,000 ms is one hour, so 23:30 on 11/03 becomes 00:30 on 12/03.
    EXPECT_EQ(phone.Cloud.Status(), "Sauvegardée en ligne le 12/03 à 00:30.");
    EXPECT_EQ(attempts, 4);
    // The first push made two requests, a registration and an upload. The refused upload and its
    // repetition make four.
    EXPECT_EQ(network.Requests().size(), 4u);

    // An urgent push during an upload does nothing, then or afterwards: the change waits, marked, for the next one.
    phone.Cloud.MarkChanged();
    const Engine::Task<> upload = phone.Cloud.Push(true);
    // Marked after the upload has taken its copy, so its success must not clear this mark: the
    // requests go from 4 to 5, and the next push brings the sixth.
    phone.Cloud.MarkChanged();
    phone.Await(phone.Cloud.Push(true));
    phone.Await(upload);
    EXPECT_EQ(network.Requests().size(), 5u);
    phone.Await(phone.Cloud.Push(true));
    EXPECT_EQ(network.Requests().size(), 6u);

    // Only an upload that fails leaves the copy to be sent again; a registration that fails does not.
    network.AnswerAll(HttpReply::Answer(500, R"({"error":"Disque plein."})"));
    EXPECT_FALSE(phone.Await(phone.Cloud.Reclaim()));
    // One second past the pause, so the pause can no longer be what keeps the copy from being due.
    phone.Stage.Seconds(CloudSave::SecondsBetweenUploads + 1);
    EXPECT_FALSE(phone.Cloud.IsDue());
}

TEST(CloudSave, AChangeDuringAnUploadWaitsForTheNextPush) {
    const Tests::LocalServer server;
    Phone phone(server.Url());
    Phone other(server.Url());
    // With the account in place, the push below has only the copy to send, and takes it before
    // anything is earned.
    phone.Await(phone.Cloud.EnsureAccount());
    const Engine::Task<> first = phone.Cloud.Push(false);

    phone.Profile.Earn(321);
    phone.Cloud.MarkChanged();
    phone.Await(phone.Cloud.Push(true)); // finds the first one under way, and does nothing
    phone.Await(first);
    const std::string code = phone.Profile.Account.RecoveryCode;
    // The copy under way was made at 0 cowries. Anything else here would mean that a later change
    // had slipped into it.
    EXPECT_EQ(other.Await(other.Cloud.Restore(code)).Cowries, 0);

    phone.Await(phone.Cloud.Push(true));
    EXPECT_EQ(other.Await(other.Cloud.Restore(code)).Cowries, 321);
}

TEST(CloudSave, ANameChosenDuringTheRegistrationReachesTheServer) {
    const Tests::LocalServer server;
    Phone phone(server.Url());
    phone.Profile.Account = {.RecoveryCode = AnyCode, .NameTitle = 1, .NamePlace = 2};
    const Engine::Task<> registration = phone.Cloud.EnsureAccount();
    // The registration has already left with place 2. The 9 must be noticed when the answer comes
    // and sent on, or the server would keep the old name.
    phone.Profile.Account.NamePlace = 9;
    phone.Await(registration);

    EXPECT_TRUE(phone.Stored.Account.Registered);
    EXPECT_EQ(phone.Await(phone.Client.Restore(AnyCode)).NamePlace, 9);
}

TEST(CloudSave, ALateAnswerNeverWritesIntoAnotherAccount) {
    // An unregistered account has a registration under way and a registered one an upload. Each is
    // tried with success and with a refusal, as either could write into the profile.
    for (const bool registered : {false, true}) {
        for (const int status : {200, 403}) {
            Phone phone;
            phone.FakeNetwork().AnswerAll(
                HttpReply::Answer(status, R"({"friendCode":"7K2M9Q","revision":5,"savedAt":"now","error":"Non."})"));
            phone.Profile.Account = {AnyCode, registered};
            const Engine::Task<> push = phone.Cloud.Push(true);

            const PlayerProfile adopted{.PlayerId = "other", .Account = {"ZZZZZZZZZZZZZZZZ"}};
            // Replaces the whole profile while the request travels, as a recovery does. Neither
            // the friend code, the revision nor the date of the late reply may land in the new
            // one.
            phone.Profile = adopted;
            phone.Await(push);
            EXPECT_EQ(phone.Profile, adopted);
            // The status too must be that of the adopted account, which has not been online, and
            // not the "Non." meant for the old one.
            EXPECT_EQ(phone.Cloud.Status(), NotYetOnline);
        }
    }
}

TEST(CloudSave, AnotherCodeForAKnownPlayerIsStillRefused) {
    const Tests::LocalServer server;
    Phone owner(server.Url());
    owner.Profile.Earn(321);
    owner.Await(owner.Cloud.Push(true));

    Phone impostor(server.Url());
    impostor.Profile.PlayerId = owner.Profile.PlayerId;
    // Calls itself registered, as a player would whose account the server has lost. Here the
    // server does know the player, so the attempt must end in a refusal and not in a new
    // registration under this code.
    impostor.Profile.Account = {.RecoveryCode = AnyCode, .Registered = true};
    const Tests::LogWatch refusals("[Sauvegarde] Ce code n'est pas celui de ce compte.");
    impostor.Await(impostor.Cloud.Push(true));
    EXPECT_EQ(impostor.Cloud.Status(), "Ce code n'est pas celui de ce compte.");
    EXPECT_EQ(refusals.Count(), 1u);
    // The owner's copy must have come through untouched.
    EXPECT_EQ(owner.Await(owner.Cloud.Restore(owner.Profile.Account.RecoveryCode)).Cowries, 321);
}

TEST(CloudSave, KeepsNoEndlessFriendCodeAndCutsTheServersWords) {
    const CannedServer registering(
        CannedServer::Reply(200, fmt::format(R"({{"playerId":"x","friendCode":"{:😀<100000}","revision":1}})", "")));
    Phone phone(registering.Url());
    const Tests::LogWatch warnings("[Sauvegarde] ");
    phone.Await(phone.Cloud.EnsureAccount());
    EXPECT_EQ(phone.Cloud.Status(), "Le serveur du jeu ne répond pas (réponse illisible).");
    EXPECT_EQ(phone.Stored.Account, phone.Profile.Account);
    // A reply with one unusable field is dropped whole: the account is not marked registered on
    // the strength of the rest.
    EXPECT_FALSE(phone.Profile.Account.Registered);
    EXPECT_EQ(phone.Profile.Account.FriendCode, "");

    const CannedServer refusing(
        CannedServer::Reply(500, fmt::format(R"({{"error":"{}"}})", std::string(1 << 20, 'E'))));
    phone.Settings.FunctionsUrl = refusing.Url();
    phone.Await(phone.Cloud.Push(true));
    const std::string cut = std::string(MaxShownCharacters, 'E') + "…";
    EXPECT_EQ(phone.Cloud.Status(), cut);
    // One warning for each failed attempt; the second must carry the shortened text, so that a
    // megabyte of the server's words does not fill the log either.
    ASSERT_EQ(warnings.Count(), 2u);
    EXPECT_EQ(warnings.Entries().back().Message, "[Sauvegarde] " + cut);

    const std::string endless(1 << 20, 'E');
    const CannedServer releasing(
        CannedServer::Reply(200, fmt::format(R"({{"versionName":"2.0","notes":"{}"}})", endless)));
    phone.Settings.FunctionsUrl = releasing.Url();
    // Long notes are only cut, since they are there to be read. A version name of that length
    // makes the whole reply unreadable instead, as the next case shows.
    EXPECT_EQ(phone.Await(phone.Client.LatestRelease()).Notes, cut);
    const CannedServer misnamed(CannedServer::Reply(200, fmt::format(R"({{"versionName":"{}"}})", endless)));
    phone.Settings.FunctionsUrl = misnamed.Url();
    EXPECT_EQ(phone.FailureOf(phone.Client.LatestRelease()), "Le serveur du jeu ne répond pas (réponse illisible).");
}

TEST(CloudSave, RestoresOnlyAReadableCopyOfAWellFormedCode) {
    Phone phone;
    Engine::StandInNetwork& network = phone.FakeNetwork();
    // Sixteen characters, but U is not one of those a code may use. The check is made on the
    // phone, so no request leaves.
    EXPECT_EQ(phone.FailureOf(phone.Cloud.Restore("0123456789ABCDEU")),
              "Ce code n'a pas la bonne forme : seize lettres et chiffres.");
    EXPECT_THAT(network.Requests(), IsEmpty());

    // A save that is null, one that breaks off, and a reply without a player id: none of them may
    // be adopted as a game.
    for (const char* reply :
         {R"({"playerId":"p","friendCode":"7K2M9Q","save":"null"})",
          R"({"playerId":"p","friendCode":"7K2M9Q","save":"{"})", R"({"friendCode":"7K2M9Q","save":"{}"})"}) {
        network.AnswerAll(HttpReply::Answer(200, reply));
        EXPECT_EQ(phone.FailureOf(phone.Cloud.Restore(AnyCode)), "La sauvegarde en ligne est illisible.") << reply;
    }
}

struct Reports : Test, Phone {
    Reports() { Restart(); }

    // Stands for a new run of the game: emplace destroys the old reporter, and the new one takes
    // up what it finds in File.
    void Restart() { Reporter.emplace(Stage.Host(), Client, File).Configure(true, "me"); }

    void Record(int night) {
        Reporter->RecordNight("daily", "Savè", night, "guardian", 2,
                              {Kovalune::Run::NightOutcome::Fallen, 3, 7, 4, 5, 0, 0});
    }

    void Play(int seconds) {
        // Counts 60 frames to a second, with one Tick before each, as the reporter depends on
        // being ticked.
        for (int frame = 0; frame < seconds * 60; ++frame) {
            Reporter->Tick();
            Stage.Frames();
        }
    }

    std::vector<TelemetryEvent> Waiting() const {
        // Reads the file and not the reporter's memory, so it shows just what a restart would
        // find.
        return Engine::FromJson<TelemetryBatch>(Engine::Files::Read(File)).Events;
    }

    static auto IsNight(int night) {
        // The comma belongs to the match: without it, night 1 would also be found in "night":16.
        return Field(&TelemetryEvent::Payload, HasSubstr(fmt::format(R"("night":{},)", night)));
    }

    Engine::StandInNetwork& Network = FakeNetwork();
    const std::filesystem::path File = Stage.Host().App().DataFolder / "rapports.json";
    std::optional<TelemetryReporter> Reporter;
};

TEST_F(Reports, WaitAcrossARestartAndLeaveOldestFirstOnceAMinute) {
    // Only the newest 60 are kept, so of these 75 the nights 1 to 15 are dropped and 16 comes
    // first.
    for (int night = 1; night <= 75; ++night)
        Record(night);
    Reporter->Persist();
    Restart();
    Play(59);
    EXPECT_EQ(Network.Requests().size(), 1u);
    ASSERT_EQ(Waiting().size(), 60u);
    EXPECT_THAT(Waiting()[0], FieldsAre("night", "me", KOVALUNE_VERSION, "Headless | None | 1024 Mo",
                                        R"({"mode":"daily","village":"Savè","night":16,"guardian":"guardian","bo":2,)"
                                        R"("outcome":"Fallen","housesStanding":3,"housesTotal":7,"dispelled":4,)"
                                        R"("perfectSpins":5,"cowries":0})"));

    // Newer reports push out part of the batch while it travels: its success must take no others with it.
    Network.AnswerAll(std::nullopt);
    Play(2);
    // The batch on its way holds nights 16 to 35. These five push out 16 to 20, so the file now
    // runs from 21 to 80.
    for (int night = 76; night <= 80; ++night)
        Record(night);
    Play(1);
    Network.AnswerAll(HttpReply::Answer(200, "{}"));
    Play(1);
    EXPECT_THAT(Engine::FromJson<TelemetryBatch>(Network.Requests().at(1).Body).Events,
                AllOf(SizeIs(20), Contains(IsNight(16)), Contains(IsNight(35))));
    // Success removes what is left of the batch, 21 to 35, and keeps 36 to 80, which makes 45.
    // Removing the first 20 by count would have lost 36 to 40 unsent.
    EXPECT_THAT(Waiting(), AllOf(SizeIs(45), Contains(IsNight(36))));

    // At one batch a minute, the 45 leave as 20, 20 and 5, and the file goes with the last.
    Play(180);
    EXPECT_FALSE(exists(File));
}

TEST_F(Reports, EachCrashIsReportedOnceFromAnyThreadAndCutBetweenCharacters) {
    const auto repeated = [](std::size_t count) { return fmt::format("{:é<{}}", "", count); };
    const Tests::LogWatch expected("é");
    const auto crash = [](std::string message, std::string origin) {
        Engine::Log::Write({Engine::LogLevel::Exception, std::move(message), std::move(origin)});
    };
    // The next one has the same message and the same first line of origin, so it counts as the
    // same crash although its caller differs. The one from "there" is new.
    crash("é", "here\nfirst caller");
    crash("é", "here\nsecond caller");
    // Joined before the reporter is ticked, so this crash is sure to be among those it collects.
    std::thread(crash, "é", "there").join();
    crash(repeated(1000), repeated(5000));
    Engine::Log::Error("é");
    Play(1);

    const auto isCrash = [](std::string message, std::string stack) {
        return FieldsAre("crash", "me", _, _, fmt::format(R"({{"message":"{}","stack":"{}"}})", message, stack));
    };
    // The message is cut to 400 characters and the stack to 2400. An é takes two bytes, so a cut
    // made in the middle of one would leave broken text.
    EXPECT_THAT(Waiting(), ElementsAre(isCrash("é", "here\\nfirst caller"), isCrash("é", "there"),
                                       isCrash(repeated(400), repeated(2400))));
}

TEST_F(Reports, WithdrawnConsentDropsThemAll) {
    Record(1);
    Play(1);
    Record(2);
    Reporter->Configure(false, "me");
    EXPECT_FALSE(exists(File));

    const Tests::LogWatch expected("unshared");
    Engine::Log::Write({Engine::LogLevel::Exception, "unshared"});
    // Neither this night nor the crash above may be kept aside: consent given again covers only
    // what comes after it.
    Record(3);
    Reporter->Configure(true, "me");
    Play(120);
    EXPECT_FALSE(exists(File));
    // The one request was made before the consent was withdrawn.
    EXPECT_EQ(Network.Requests().size(), 1u);
}

TEST_F(Reports, AFileTooLargeToBeOursIsForgotten) {
    // The payload alone reaches the limit, so the JSON around it takes the file past it.
    const std::string payload(TelemetryReporter::MaxFileBytes, 'x');
    Engine::Files::Write(File, Engine::ToJson(TelemetryBatch{{{"night", "me", "1.0", "phone", payload}}}));
    Restart();
    Play(61);
    EXPECT_THAT(Network.Requests(), IsEmpty());
    Record(1);
    Play(1);
    EXPECT_THAT(Waiting(), ElementsAre(IsNight(1)));
}

TEST_F(Reports, ABadFileOrAFailedWriteLosesNoNewReport) {
    // The first event could be read, but the 7 is no event. The file is dropped as a whole, so
    // only the new night is found at the end.
    Engine::Files::Write(File, R"({"events":[{"kind":"night"},7]})");
    Restart();
    const auto obstacle = File.string() + ".tmp";
    // Blocks the temporary file that each write goes through, so that the write fails.
    std::filesystem::create_directory(obstacle);
    const Tests::LogWatch warning("[Rapports] Écriture impossible : ");
    Record(1);
    Play(1);
    EXPECT_EQ(warning.Count(), 1u);

    std::filesystem::remove(obstacle);
    // The report stayed in memory when its write failed, so the next attempt can still put it on
    // the disk.
    Reporter->Persist();
    EXPECT_THAT(Waiting(), ElementsAre(IsNight(1)));
}

}
