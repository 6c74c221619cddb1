#include "Engine/Net/StandInNetwork.h"
#include "Scripts/Run/Online/VeilleurName.h"
#include "Tests/Support/Game/QuickGame.h"
#include "Tests/Support/LogWatch.h"
#include "Tests/Support/Server/LocalServer.h"

namespace Kovalune::App {
namespace {

using Engine::HttpReply;
using testing::ElementsAre;
using Tests::QuickGame;

constexpr const char* Sharing = "Envoyer les plantages et les bilans de nuit, sans nom ni numéro";

std::string NameOf(const QuickGame& game) {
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

/// Two players of one real server.
class OnlineFlow : public testing::Test {
protected:
    OnlineFlow() {
        for (QuickGame* game : {&Afi, &Kossi})
            AwaitCopy(*game, 0);
    }

    static void AwaitCopy(QuickGame& game, int after) {
        game.Hurry([&] { return game.Player().Account.CloudRevision > after; });
    }

    static bool HasReports(QuickGame& game) { return exists(game.Host().App().DataFolder / "rapports.json"); }

    static GameData Served(const std::string& url) {
        GameData data = Tests::QuietData();
        data.Online.FunctionsUrl = url;
        return data;
    }

    Tests::LocalServer Server;
    const GameData Data = Served(Server.Url());
    QuickGame Afi{QuickGame::Owning(500), Data};
    QuickGame Kossi{QuickGame::Initiate(), Data};
};

TEST_F(OnlineFlow, TwoPlayersRankFollowEachOtherAndChangeTheirNames) {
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
    Kossi.Type(afi.substr(0, 3) + "-" + afi.substr(3));
    for (int press = 0; press < 2; ++press) // the first does as the button does, and rebuilds the field
        Kossi.Host().Controls().PressKey(Engine::Key::Enter);
    EXPECT_TRUE(Kossi.ComesToShow("2e sur 2", fmt::format("{} ({})", NameOf(Afi), afi)));
    for (const auto& [typed, problem] : {std::pair<std::string, const char*>{"ABC12", "Un code d'ami a six lettres"},
                                         {kossi, "C'est ton propre code"},
                                         {afi, "Tu suis déjà ce veilleur."}}) {
        Kossi.Type(typed);
        Kossi.Tap("Suivre");
        EXPECT_TRUE(Kossi.Shows(problem));
    }
    EXPECT_THAT(Kossi.Saved().Friends, ElementsAre(afi));

    const std::string oldName = NameOf(Kossi);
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
    EXPECT_TRUE(Afi.ComesToShow("Pas encore classé : tente les sept nuits."));
    Afi.Walk({"Retour", "Sept nuits", "Veiller les sept nuits"});
    Afi.HoldNight();
    Afi.Walk({"Rentrer à l'accueil", "Arrêter", "Le classement"});
    EXPECT_TRUE(Afi.ComesToShow("1er sur 1, 1 nuit"));
}

TEST_F(OnlineFlow, AGameIsRecoveredOnAnotherPhoneAsItWasWhenQuit) {
    Afi.Tap("Veiller ce soir");
    const int cowries = 500 + Afi.HoldNight().Cowries();
    Afi.Reopen();
    Afi.Walk({"Réglages", "Copier"});
    const std::string code = Afi.Host().Clipboard();
    AskToRecover(Afi, code);
    EXPECT_TRUE(Afi.ComesToShow("Déjà là"));

    Kossi.Tap("Réglages");
    EXPECT_TRUE(Kossi.Shows("Sauvegardée en ligne le"));
    for (const char* wrong : {"trop court", "0000-0000-0000-0000"}) {
        AskToRecover(Kossi, wrong);
        EXPECT_TRUE(Kossi.ComesToShow("Reprise impossible"));
        Kossi.Tap("Continuer");
    }
    for (const char* answer : {"Annuler", "Reprendre"}) {
        AskToRecover(Kossi, code);
        EXPECT_TRUE(Kossi.ComesToShow("Reprendre cette partie ?", NameOf(Afi),
                                      fmt::format("{} cauris, 1 village ouvert", cowries)));
        EXPECT_EQ(Kossi.Saved().Cowries, 0);
        Kossi.Tap(answer);
    }
    EXPECT_TRUE(Kossi.Shows("Partie reprise"));
    Kossi.Walk({"Continuer", "Veiller ce soir"});
    EXPECT_TRUE(Kossi.Shows("Kutɔnu, avant la nuit 2"));
    EXPECT_EQ(Kossi.Saved().PlayerId, Afi.Player().PlayerId);
    EXPECT_EQ(Kossi.Saved().Cowries, cowries);
}

TEST_F(OnlineFlow, WhatAnOutageHeldBackArrivesAfterwards) {
    Server.Stop();
    const std::string name = NameOf(Afi);
    const int revision = Afi.Player().Account.CloudRevision;
    Afi.Tap("Nuit du jour");
    const int score = Afi.HoldNight().Cowries();
    Afi.Tap("Le classement");
    EXPECT_TRUE(Afi.ComesToShow("Pas de connexion internet."));
    Rename(Afi);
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
    EXPECT_TRUE(Kossi.ComesToShow(fmt::format("{} cauris, 1 village ouvert", 500 + score)));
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
    Kossi.Switch(Sharing);
    EXPECT_FALSE(HasReports(Kossi));
    Kossi.Walk({"Retour", "Veiller ce soir"});
    Kossi.HoldNight();
    EXPECT_FALSE(HasReports(Kossi));

    Server.Start();
    Afi.Reopen();
    Afi.Hurry([&] { return !HasReports(Afi); });
    Kossi.Walk({"Rentrer à l'accueil", "Classements"});
    EXPECT_TRUE(Kossi.ComesToShow("1er sur 2"));
}

/// From here on the server answers only when, and as, the test says.
class LateAnswers : public OnlineFlow {
protected:
    LateAnswers() {
        Kossi.Host().SetNetwork(Network);
        Network->AnswerAll(std::nullopt);
        Kossi.Reopen(false);
    }

    /// Answers the requests to that endpoint whose body holds `detail`; the others go on waiting.
    void Answer(std::string endpoint, HttpReply reply, std::string detail = "") {
        Network->Answer([=](const Engine::HttpRequest& request) {
            const bool isMeant = request.Url.ends_with(endpoint) && request.Body.find(detail) != std::string::npos;
            return isMeant ? std::optional(reply) : std::nullopt;
        });
        Kossi.Frames(4);
    }

    const HttpReply Refusal = HttpReply::Answer(400, R"({"error": "Refusé."})");
    const HttpReply OtherGame = HttpReply::Answer(200, R"({"playerId": "autre", "nameTitle": 7, "save": "{}"})");
    const std::shared_ptr<Engine::StandInNetwork> Network = std::make_shared<Engine::StandInNetwork>();
};

TEST_F(LateAnswers, ARecoveryNeverCoversANight) {
    for (const HttpReply& reply : {OtherGame, Refusal}) {
        Network->AnswerAll(std::nullopt);
        Kossi.Tap("Réglages");
        AskToRecover(Kossi, Afi.Player().Account.RecoveryCode);
        EXPECT_TRUE(Kossi.Shows("Recherche de la partie..."));
        Kossi.Walk({"Retour", "Veiller ce soir"});
        Answer("restore", reply);
        EXPECT_THAT(Kossi.Buttons(), ElementsAre("II"));
        Kossi.Walk({"II", "Quitter la nuit"});
    }
}

TEST_F(LateAnswers, ARefusedNameUndoesNeitherALaterNameNorAnotherAccounts) {
    Kossi.Tap("Classements");
    Rename(Kossi);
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
           HttpReply::Answer(200,
                             fmt::format(R"({{"playerId": "autre", "nameTitle": {}, "namePlace": {}, "save": "{{}}"}})",
                                         account.NameTitle, account.NamePlace)));
    Kossi.Tap("Reprendre");
    Answer("name", Refusal);
    EXPECT_EQ(Kossi.Player().PlayerId, "autre");
    EXPECT_EQ(NameOf(Kossi), later);
}

TEST_F(LateAnswers, ABoardIsShownOnlyUnderItsOwnTab) {
    Kossi.Walk({"Classements", "Sept nuits"});
    Answer("board", HttpReply::Answer(200, "{}"), "jour:");
    EXPECT_TRUE(Kossi.Shows("Le classement arrive..."));
    Answer("board", HttpReply::Answer(200, "{}"), "semaine:");
    EXPECT_TRUE(Kossi.Shows("Personne n'a encore veillé"));
}

TEST_F(LateAnswers, ARefusedScoreIsNotSentAgain) {
    const Tests::LogWatch refusals("[Classement] Refusé.");
    Answer("submit", Refusal);
    Kossi.Tap("Nuit du jour");
    Kossi.HoldNight();
    Kossi.Walk({"Le classement", "Sept nuits"});
    EXPECT_EQ(refusals.Count(), 1u);
}

}
}
