/*
 * Runs whole games against a local game server, and against scripted replies where the moment of
 * an answer matters. OnlineFlow gives two players one server and begins once both have a first
 * copy of their game on it; its tests then stop, restart or replace that server to see what the
 * game keeps and sends later. LateAnswers gives Kossi a network that answers on demand, so that a
 * reply can land after the player has moved to another page, into a night or to another account.
 * Results are read on screen, in the saved profile and in what the server holds.
 */
#include "Engine/Base/Files.h"
#include "Engine/Base/Json.h"
#include "Engine/Net/CurlNetwork.h"
#include "Engine/Net/StandInNetwork.h"
#include "Scripts/Run/Online/ServerRecords.h"
#include "Scripts/Run/Online/VeilleurName.h"
#include "Tests/Support/Game/QuickGame.h"
#include "Tests/Support/LogWatch.h"
#include "Tests/Support/Server/LocalServer.h"
#include "Tests/Support/Server/PatientClient.h"

#include <httplib.h>

namespace Kovalune::App {
namespace {

using Engine::HttpReply;
using testing::ElementsAre;
using Tests::QuickGame;

constexpr const char* Sharing = "Envoyer les plantages et les bilans de nuit, sans nom ni numéro";

std::string NameOf(const QuickGame& game) {
    // Reads the running game and not its save, so a name that is taken back after a refusal is
    // seen as soon as it changes.
    return Run::Online::VeilleurName::Compose(game.Player().Account.NameTitle, game.Player().Account.NamePlace);
}

/// On the ranks page: takes the next title.
void Rename(QuickGame& game) {
    game.Walk({"Changer", ">", "Garder ce nom"});
}

void AskToRecover(QuickGame& game, std::string_view code) {
    game.Type(code);
    game.Tap("Reprendre");
}

/// What the server holds under this recovery code, asked as another phone would; empty when it holds nothing.
Run::Online::AccountResponse HeldUnder(const Tests::LocalServer& server, const std::string& code) {
    httplib::Client client = Tests::PatientClient(server.Url());
    const httplib::Result reply =
        client.Post("/game/account/restore", Engine::ToJson(Run::Online::RestoreRequest{code}), "application/json");
    // No connection and any status but 200 both give the default response, with its fields empty.
    // Tests can therefore ask again and again until an account appears.
    return reply && reply->status == 200 ? Engine::FromJson<Run::Online::AccountResponse>(reply->body)
                                         : Run::Online::AccountResponse{};
}

/// The real network, which holds back every registration until it is told to let them go.
class HeldRegistrations final : public Engine::Network {
public:
    // Sends nothing by itself: a held transfer starts at its next Poll, when it sees the flag.
    void Release() { _released = true; }

    // Only wraps the request. It goes out at the first Poll that is allowed to send it, so the
    // moment of sending depends on the caller's polling.
    std::unique_ptr<Engine::HttpTransfer> Start(Engine::HttpRequest request) override {
        return std::make_unique<Transfer>(*this, std::move(request));
    }

    // The wrapped network knows nothing of a registration that is still held, so this does not
    // wait for one.
    void WaitUntilIdle(double seconds) override { _real.WaitUntilIdle(seconds); }

private:
    class Transfer final : public Engine::HttpTransfer {
    public:
        Transfer(HeldRegistrations& network, Engine::HttpRequest request)
            : _network(network), _request(std::move(request)) {}

        std::optional<HttpReply> Poll() override {
            // An empty result means "no answer yet", which the game cannot tell from a slow
            // server. Requests to other endpoints pass straight through, even while registrations
            // are held.
            if (!_started && !_network._released && _request.Url.ends_with("/account/register"))
                return std::nullopt;
            if (!_started)
                _started = _network._real.Start(_request);
            return _started->Poll();
        }

    private:
        // Read at each Poll for the flag and the wrapped network, so the network must outlive its
        // transfers.
        HeldRegistrations& _network;
        Engine::HttpRequest _request;
        std::unique_ptr<Engine::HttpTransfer> _started;
    };

    Engine::CurlNetwork _real;
    bool _released = false;
};

/// Two players of one real server.
class OnlineFlow : public testing::Test {
protected:
    OnlineFlow() {
        // Waits for both first copies, so that tests start from registered accounts and can stop
        // the server without cutting a registration short.
        for (QuickGame* game : {&Afi, &Kossi})
            AwaitCopy(*game, 0);
    }

    static void AwaitCopy(QuickGame& game, int after) {
        // The revision must pass `after`, not just reach it: give the number read before a change
        // to wait for a copy made since, or 0 for the first copy.
        game.Hurry([&] { return game.Player().Account.CloudRevision > after; });
    }

    // The reports that wait to be sent are kept in this file, which is removed once none is left.
    static bool HasReports(QuickGame& game) { return exists(game.Host().App().DataFolder / "rapports.json"); }

    /// The game's account as it should end: registered on its disk, under the code and the friend code that the
    /// server holds for this very player, with the game's copy beside it.
    void ExpectHeld(QuickGame& game) const {
        // Taken from the disk, because the code that matters is the one a restart would find.
        const QuickGame::Profile saved = game.Saved();
        const Run::Online::AccountResponse held = HeldUnder(Server, saved.Account.RecoveryCode);
        EXPECT_TRUE(saved.Account.Registered);
        EXPECT_EQ(held.PlayerId, saved.PlayerId);
        EXPECT_EQ(held.FriendCode, saved.Account.FriendCode);
        // An empty save cannot be parsed, so the check ends here instead of throwing on the next
        // line.
        ASSERT_FALSE(held.Save.empty());
        EXPECT_EQ(Engine::FromJson<QuickGame::Profile>(held.Save).Cowries, saved.Cowries);
    }

    static GameData Served(const std::string& url) {
        GameData data = Tests::QuietData();
        data.Online.FunctionsUrl = url;
        return data;
    }

    // The order of these members matters: the server must be up to give its address to Data, and
    // the games are built with Data. They are destroyed in reverse, so both games end while their
    // server still exists.
    Tests::LocalServer Server;
    const GameData Data = Served(Server.Url());
    QuickGame Afi{QuickGame::Owning(500), Data};
    QuickGame Kossi{QuickGame::Initiate(), Data};
};

TEST_F(OnlineFlow, TwoPlayersRankFollowEachOtherAndChangeTheirNames) {
    // Kossi scores 0 and is alone on the board, hence first. Afi's held night then beats that,
    // which is why Kossi reads "2e sur 2" later on.
    Kossi.Tap("Nuit du jour");
    Kossi.LoseVillage();
    Kossi.Tap("Le classement");
    EXPECT_TRUE(Kossi.ComesToShow("1er sur 1, 0 cauri"));
    Afi.Tap("Nuit du jour");
    Afi.HoldNight();
    Afi.Tap("Le classement");
    EXPECT_TRUE(Afi.ComesToShow("1er sur 2", "(toi)"));

    const std::string afi = Afi.Player().Account.FriendCode;
    const std::string kossi = Kossi.Player().Account.FriendCode;
    Kossi.Tap("Mes amis");
    // The code may be typed in two halves: 7K2M9Q as 7K2-M9Q. It is saved without the dash, as the
    // check of Friends shows.
    Kossi.Type(afi.substr(0, 3) + "-" + afi.substr(3));
    Kossi.Tap("Suivre");
    EXPECT_TRUE(Kossi.ComesToShow("2e sur 2", fmt::format("{} ({})", NameOf(Afi), afi)));
    // A code one letter short, the player's own and one already followed each get their own
    // message, and none of them changes the list of friends.
    for (const auto& [typed, problem] : {std::pair<std::string, const char*>{"ABC12", "Un code d'ami a six lettres"},
                                         {kossi, "C'est ton propre code"},
                                         {afi, "Tu suis déjà ce veilleur."}}) {
        Kossi.Type(typed);
        Kossi.Tap("Suivre");
        EXPECT_TRUE(Kossi.Shows(problem));
    }
    EXPECT_THAT(Kossi.Saved().Friends, ElementsAre(afi));

    const std::string oldName = NameOf(Kossi);
    // Counted while the whole board is on screen. A reload empties the page for a moment, and
    // fewer texts are the sign that the new name has reached the server; without that wait Afi
    // could still be given the old one.
    const std::size_t rows = Kossi.Inspect().Texts().size();
    Rename(Kossi);
    EXPECT_NE(NameOf(Kossi), oldName);
    // The board is loaded afresh once the server has taken the name.
    ASSERT_TRUE(Kossi.Until([&] { return Kossi.Inspect().Texts().size() < rows; }));
    Afi.Tap("Mes amis");
    Afi.Type(kossi);
    Afi.Tap("Suivre");
    EXPECT_TRUE(Afi.ComesToShow(fmt::format("{} ({})", NameOf(Kossi), kossi)));
    Afi.Tap("Retirer");
    EXPECT_THAT(Afi.Saved().Friends, testing::IsEmpty());

    Afi.Tap("Sept nuits");
    // The seven nights have a board of their own, so the score of the daily night does not count
    // here.
    EXPECT_TRUE(Afi.ComesToShow("Pas encore classé : tente les sept nuits."));
    Afi.Walk({"Retour", "Sept nuits", "Veiller les sept nuits"});
    Afi.HoldNight();
    Afi.Walk({"Rentrer à l'accueil", "Arrêter", "Le classement"});
    EXPECT_TRUE(Afi.ComesToShow("1er sur 1, 1 nuit"));
}

TEST_F(OnlineFlow, AGameIsRecoveredOnAnotherPhoneAsItWasWhenQuit) {
    Afi.Tap("Veiller ce soir");
    // Afi began with 500, so the copy must hold that sum plus the gain of this one night.
    const int cowries = 500 + Afi.HoldNight().Cowries();
    // The quit follows the night at once and must get its gain to the server, or the recovery
    // below would still offer 500 cauris.
    Afi.Reopen();
    Afi.Walk({"Réglages", "Copier"});
    const std::string code = Afi.Host().Clipboard();
    // The player's own code leads to the game already on this phone, so there is nothing to take
    // over.
    AskToRecover(Afi, code);
    EXPECT_TRUE(Afi.ComesToShow("Déjà là"));

    Kossi.Tap("Réglages");
    EXPECT_TRUE(Kossi.Shows("Sauvegardée en ligne le"));
    // The first has the wrong shape, the second has sixteen characters but no account behind it.
    // The player sees the same title for both.
    for (const char* wrong : {"trop court", "0000-0000-0000-0000"}) {
        AskToRecover(Kossi, wrong);
        EXPECT_TRUE(Kossi.ComesToShow("Reprise impossible"));
        Kossi.Tap("Continuer");
    }
    for (const char* answer : {"Annuler", "Reprendre"}) {
        AskToRecover(Kossi, code);
        EXPECT_TRUE(Kossi.ComesToShow("Reprendre cette partie ?", NameOf(Afi),
                                      fmt::format("{} cauris, 1 village ouvert", cowries)));
        // Checked before the answer is tapped: finding a game must not adopt it. On the second
        // pass this also shows that "Annuler" left Kossi's own game as it was.
        EXPECT_EQ(Kossi.Saved().Cowries, 0);
        Kossi.Tap(answer);
    }
    EXPECT_TRUE(Kossi.Shows("Partie reprise"));
    Kossi.Walk({"Continuer", "Veiller ce soir"});
    // The night that Afi held came along, so the season goes on at night 2.
    EXPECT_TRUE(Kossi.Shows("Kutɔnu, avant la nuit 2"));
    EXPECT_EQ(Kossi.Saved().PlayerId, Afi.Player().PlayerId);
    EXPECT_EQ(Kossi.Saved().Cowries, cowries);
}

TEST_F(OnlineFlow, WhatAnOutageHeldBackArrivesAfterwards) {
    Server.Stop();
    const std::string name = NameOf(Afi);
    // Kept from before the outage, so that the wait below accepts only a copy made after it.
    const int revision = Afi.Player().Account.CloudRevision;
    Afi.Tap("Nuit du jour");
    const int score = Afi.HoldNight().Cowries();
    Afi.Tap("Le classement");
    EXPECT_TRUE(Afi.ComesToShow("Pas de connexion internet."));
    Rename(Afi);
    // The new name shows at once and is taken back when the server cannot be reached. The wait is
    // for that return, and the next line checks that the save followed.
    Afi.Hurry([&] { return NameOf(Afi) == name; });
    EXPECT_EQ(Afi.Saved().Account.NameTitle, Afi.Player().Account.NameTitle);
    EXPECT_TRUE(HasReports(Afi));

    Server.Start();
    Afi.Walk({"Retour", "Classements"});
    EXPECT_TRUE(Afi.ComesToShow(fmt::format("1er sur 1, {} cauris", score)));
    AwaitCopy(Afi, revision);
    Afi.Hurry([&] { return !HasReports(Afi); });
    Kossi.Tap("Réglages");
    AskToRecover(Kossi, Afi.Player().Account.RecoveryCode);
    // The daily night pays its score into the purse as well, so the recovered game holds the first
    // 500 and the score.
    EXPECT_TRUE(Kossi.ComesToShow(fmt::format("{} cauris, 1 village ouvert", 500 + score)));
}

TEST_F(OnlineFlow, ACodeThatCouldNotBeSavedIsNotRegistered) {
    // A profile of a version that had no account yet, on a folder where no save can be made.
    const Engine::TemporaryFolder folder;
    QuickGame::Profile older = QuickGame::Owning(70);
    older.Account = {};
    Engine::Files::Write(folder / "profil.json", Engine::ToJson(older, true));
    // The profile is written under this name first. A directory standing there makes each save
    // fail until it is removed.
    const std::filesystem::path obstacle = folder / "profil.json.tmp";
    std::filesystem::create_directory(obstacle);

    std::optional<Tests::LogWatch> failures("[GameFlow] Sauvegarde impossible");
    QuickGame yao(
        QuickGame::Options{.Host{.App{"Kovalune", KOVALUNE_VERSION, folder.Path(), folder / "cache"}}, .Data = &Data});
    const std::string unsaved = yao.Player().Account.RecoveryCode;
    // Here the wait is meant to run out. Were the account registered under a code that no save
    // holds, a restart would lose the only key to it.
    EXPECT_FALSE(yao.Until([&] { return !HeldUnder(Server, unsaved).PlayerId.empty(); }, 5));
    EXPECT_FALSE(yao.Player().Account.Registered);
    yao.Quit();
    EXPECT_GT(failures->Count(), 0u);
    failures.reset();

    std::filesystem::remove(obstacle);
    // With the obstacle gone the code can be saved, and only then may the registration and the
    // first copy follow.
    yao.Reopen(false);
    AwaitCopy(yao, 0);
    ExpectHeld(yao);
    EXPECT_EQ(yao.Saved().Cowries, 70);
}

TEST_F(OnlineFlow, AServerThatLostItsAccountsIsGivenThemBack) {
    Afi.Tap("Nuit du jour");
    const int score = Afi.HoldNight().Cowries();
    // The game is closed while the server changes, so its save still calls the account registered.
    // It must find out from the new server that this is no longer so.
    Afi.Quit();
    Server.Replace();

    Afi.Reopen(false);
    Afi.Hurry([&] { return !HeldUnder(Server, Afi.Player().Account.RecoveryCode).Save.empty(); });
    ExpectHeld(Afi);
    Afi.Tap("Classements");
    // The score must come back too, not only the account and its copy.
    EXPECT_TRUE(Afi.ComesToShow(fmt::format("1er sur 1, {} cauris", score), "(toi)"));
}

TEST_F(OnlineFlow, TheRanksOpenedDuringTheFirstRegistrationShowThePlayer) {
    Server.Stop();
    // Created during the outage, so this player has no account yet and the score of the night has
    // to wait.
    QuickGame yao{QuickGame::Initiate(), Data};
    yao.Tap("Nuit du jour");
    const int score = yao.HoldNight().Cowries();

    Server.Start();
    const auto network = std::make_shared<HeldRegistrations>();
    // Set before the reopening, so that the new run makes its first registration through the
    // network that holds it back.
    yao.Host().SetNetwork(network);
    yao.Reopen();
    yao.Tap("Classements");
    yao.Seconds(2);
    // The board must go on waiting: one fetched before the registration could not show the
    // player's own row.
    EXPECT_TRUE(yao.Shows("Le classement arrive..."));
    network->Release();
    EXPECT_TRUE(yao.ComesToShow(fmt::format("1er sur 1, {} cauris", score), "(toi)"));
}

TEST_F(OnlineFlow, ReportsAndScoresWaitAcrossARestartUnlessSharingIsSwitchedOff) {
    Server.Stop();
    for (QuickGame* game : {&Afi, &Kossi}) {
        game->Tap("Nuit du jour");
        game->HoldNight();
        game->Reopen();
        EXPECT_TRUE(HasReports(*game));
    }
    Kossi.Tap("Réglages");
    // Switching off deletes the reports already waiting, and the night held afterwards must add
    // none.
    Kossi.Switch(Sharing);
    EXPECT_FALSE(HasReports(Kossi));
    Kossi.Walk({"Retour", "Veiller ce soir"});
    Kossi.HoldNight();
    EXPECT_FALSE(HasReports(Kossi));

    Server.Start();
    Afi.Reopen();
    Afi.Hurry([&] { return !HasReports(Afi); });
    Kossi.Walk({"Rentrer à l'accueil", "Classements"});
    // Only the reports depend on the switch. Both scores arrive, so Kossi is ranked among 2.
    EXPECT_TRUE(Kossi.ComesToShow("1er sur 2"));
}

/// From here on the server answers only when, and as, the test says.
class LateAnswers : public OnlineFlow {
protected:
    // OnlineFlow has already been set up by now, so Kossi is registered with the local server
    // before the network is swapped. The silence is set before the reopening, or the first
    // requests of the new run could be answered.
    LateAnswers() {
        Kossi.Host().SetNetwork(Network);
        Network->AnswerAll(std::nullopt);
        Kossi.Reopen(false);
    }

    /// Answers the requests to that endpoint whose body holds `detail`; the others go on waiting.
    void Answer(std::string endpoint, HttpReply reply, std::string detail = "") {
        // The values are captured by copy because the network keeps this function and calls it
        // after Answer has returned. An empty `detail` is found in any body, so the default
        // answers each request to the endpoint.
        Network->Answer([=](const Engine::HttpRequest& request) {
            const bool isMeant = request.Url.ends_with(endpoint) && request.Body.find(detail) != std::string::npos;
            return isMeant ? std::optional(reply) : std::nullopt;
        });
        // Gives the game a few frames to collect the reply and change its page.
        Kossi.Frames(4);
    }

    const HttpReply Refusal = HttpReply::Answer(400, R"({"error": "Refusé."})");
    const HttpReply OtherGame =
        HttpReply::Answer(200, R"({"playerId": "autre", "friendCode": "7K2M9Q", "nameTitle": 7, "save": "{}"})");
    const std::shared_ptr<Engine::StandInNetwork> Network = std::make_shared<Engine::StandInNetwork>();
};

TEST_F(LateAnswers, ARecoveryIsAnsweredOnAnyPageAndLeadsBackThere) {
    // Bears Kossi's own player id, which is what turns the offer to take over a game into "Déjà
    // là".
    const HttpReply sameGame = HttpReply::Answer(
        200, fmt::format(R"({{"playerId": "{}", "friendCode": "7K2M9Q", "save": "{{}}"}})", Kossi.Player().PlayerId));
    struct Case {
        std::optional<std::string_view> away; // the page the player went to from home, meanwhile
        HttpReply reply;
        std::string_view title;
        std::string_view action;
        std::string_view there; // shown once the action is taken
    };
    // After a notice, "Continuer" leads back to the page the player had gone to, home in the first
    // case. Declining an offered game, the last case, leads to the settings instead, though the
    // player was in the library.
    const Case cases[] = {
        {std::nullopt, Refusal, "Reprise impossible", "Continuer", "Veiller ce soir"},
        {"La confrérie", Refusal, "Reprise impossible", "Continuer", "Choisis le Kovalune qui veillera"},
        {"Boutique", sameGame, "Déjà là", "Continuer", "Tabliers"},
        {"Réglages", Refusal, "Reprise impossible", "Continuer", "Sauvegarde en ligne"},
        {"Classements", sameGame, "Déjà là", "Continuer", "Mes amis"},
        {"Bibliothèque", OtherGame, "Reprendre cette partie ?", "Annuler", "Sauvegarde en ligne"},
    };
    const auto boardsAsked = [&] {
        return std::ranges::count_if(Network->Requests(),
                                     [](const auto& asked) { return asked.Url.ends_with("board"); });
    };
    for (const Case& sample : cases) {
        SCOPED_TRACE(sample.title);
        // Silences the network again, since the reply given for the previous case would otherwise
        // answer this recovery at once, before the player has left the settings.
        Network->AnswerAll(std::nullopt);
        Kossi.Tap("Réglages");
        AskToRecover(Kossi, Afi.Player().Account.RecoveryCode);
        Kossi.Tap("Retour");
        if (sample.away)
            Kossi.Tap(*sample.away);
        Answer("restore", sample.reply);
        EXPECT_TRUE(Kossi.Shows(sample.title));
        // Counted once the notice is up, so that only a board asked for on the way back would
        // change it.
        const auto boards = boardsAsked();
        Kossi.Tap(sample.action);
        Kossi.Frames(4);
        EXPECT_TRUE(Kossi.Shows(sample.there));
        EXPECT_EQ(boardsAsked(), boards) << "the ranks are shown as they were left";
        if (!Kossi.IsHome())
            Kossi.Press(Engine::Key::Back);
    }
}

TEST_F(LateAnswers, ARecoveryNeverCoversANightEvenPaused) {
    for (const bool paused : {false, true}) {
        for (const HttpReply& reply : {OtherGame, Refusal}) {
            Network->AnswerAll(std::nullopt);
            Kossi.Tap("Réglages");
            AskToRecover(Kossi, Afi.Player().Account.RecoveryCode);
            EXPECT_TRUE(Kossi.Shows("Recherche de la partie..."));
            Kossi.Walk({"Retour", "Veiller ce soir"});
            if (paused)
                Kossi.Tap("II");
            Answer("restore", reply);
            // The exact list matters: a recovery page over the night would bring buttons of its
            // own, such as "Continuer" or "Annuler".
            if (paused)
                EXPECT_THAT(Kossi.Buttons(), ElementsAre("II", "Reprendre", "Quitter la nuit"));
            else
                EXPECT_THAT(Kossi.Buttons(), ElementsAre("II"));
            // The way out of the night is on the pause page, so an unpaused round opens it before
            // leaving.
            if (!paused)
                Kossi.Tap("II");
            Kossi.Tap("Quitter la nuit");
        }
    }
}

TEST_F(LateAnswers, ARefusedNameUndoesNeitherALaterNameNorAnotherAccounts) {
    Kossi.Tap("Classements");
    Rename(Kossi);
    // The two renames go to the same endpoint and differ only in their bodies. This one picks out
    // the first request, so that it alone is refused.
    const std::string first = Network->Requests().back().Body;
    Rename(Kossi);
    const std::string later = NameOf(Kossi);
    Answer("name", Refusal, first);
    EXPECT_TRUE(Kossi.Shows("Refusé."));
    EXPECT_EQ(NameOf(Kossi), later);

    // The game that is taken over happens to bear the very name that is still on its way.
    const Run::Progress::OnlineAccount account = Kossi.Player().Account;
    Kossi.Walk({"Retour", "Réglages"});
    AskToRecover(Kossi, Afi.Player().Account.RecoveryCode);
    Answer("restore",
           HttpReply::Answer(200, fmt::format(R"({{"playerId": "autre", "friendCode": "7K2M9Q", "nameTitle": {}, )"
                                              R"("namePlace": {}, "save": "{{}}"}})",
                                              account.NameTitle, account.NamePlace)));
    Kossi.Tap("Reprendre");
    // Refuses the second name, which was sent for the account that has been left. Comparing names
    // alone would take it back from the adopted game, which bears the same one.
    Answer("name", Refusal);
    EXPECT_EQ(Kossi.Player().PlayerId, "autre");
    EXPECT_EQ(NameOf(Kossi), later);
}

TEST_F(LateAnswers, ABoardIsShownOnlyUnderItsOwnTab) {
    Kossi.Walk({"Classements", "Sept nuits"});
    // The reply for the daily board comes while the other tab is open. It must not end the waiting
    // there, although an empty board would be a valid thing to show.
    Answer("board", HttpReply::Answer(200, "{}"), "jour:");
    EXPECT_TRUE(Kossi.Shows("Le classement arrive..."));
    Answer("board", HttpReply::Answer(200, "{}"), "semaine:");
    EXPECT_TRUE(Kossi.Shows("Personne n'a encore veillé"));
}

TEST_F(LateAnswers, ARefusedScoreIsNotSentAgain) {
    const Tests::LogWatch refusals("[Classement] Refusé.");
    // Set before the night, so the score is refused as soon as it is sent.
    Answer("submit", Refusal);
    Kossi.Tap("Nuit du jour");
    Kossi.HoldNight();
    // Opening the ranks and changing tab give the game further occasions to send the score; the
    // single log line shows that it used none.
    Kossi.Walk({"Le classement", "Sept nuits"});
    EXPECT_EQ(refusals.Count(), 1u);
}

}
}
