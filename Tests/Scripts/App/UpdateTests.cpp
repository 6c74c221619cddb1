#include "Engine/Base/Files.h"
#include "Engine/Base/Json.h"
#include "Engine/Net/StandInNetwork.h"
#include "Scripts/App/Updates/UpdateDownload.h"
#include "Scripts/Run/Online/ServerRecords.h"
#include "Tests/Scripts/App/ReleaseServer.h"
#include "Tests/Support/CannedServer.h"
#include "Tests/Support/LogWatch.h"
#include "Tools/Lab/HeadlessGame.h"

#include <gmock/gmock.h>

namespace Kovalune::App {
namespace {

namespace fs = std::filesystem;
using Run::Lore::LoreCatalog;
using Run::Lore::LoreCategory;
using testing::ElementsAre;
using testing::IsEmpty;
using Tests::ReleaseServer;
using Updates::UpdateDownload;
using Delivery = ReleaseServer::Delivery;

constexpr const char* Installer = "com.kovalune.updates.ApkInstaller";
constexpr const char* Page = "https://kovalune.example/jeu";
constexpr const char* Offer = "Version 99.1.0 disponible";

/// The game on a phone that has its installer class, facing a server that announces a newer release.
class Update : public testing::Test {
protected:
    // Can be called again within a test: emplace destroys the previous game and starts another
    // from the current Release and Saved, with nothing left of the old host's records.
    void Launch(bool onPhone = true) {
        Server.Announcement = Engine::ToJson(Release);
        _data.Online.FunctionsUrl = Server.Url();
        Game.emplace(Lab::HeadlessGame::Options{.Data = &_data, .Saved = Saved});
        Game->Host().SetNetwork(std::make_shared<Engine::CurlNetwork>(Server.Certificate()));
        // Without these answers the bridge has no installer, as on a machine that is not a phone.
        if (onPhone)
            TeachInstaller();
    }

    void OpenOffer(bool onPhone = true) {
        Launch(onPhone);
        Game->Open();
        const std::string offer = fmt::format("Version {} disponible", Release.VersionName);
        ASSERT_TRUE(Comes(offer));
        Game->Tap(offer);
    }

    /// Whether this very text comes on the screen.
    testing::AssertionResult Comes(const std::string& text) {
        // The text has to match a whole label or button, so "Version 99.1.0" does not pass for the
        // offer that begins with it.
        if (Game->Until([&] { return Game->Inspect().FindLabel(text) || Game->Inspect().FindButton(text); }, 20))
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << testing::PrintToString(Game->Inspect().Texts());
    }

    std::vector<std::string> Buttons() { return Game->Inspect().ButtonTexts(); }
    fs::path Folder() { return Game->Host().App().CacheFolder / "updates"; }
    fs::path Package() { return Folder() / "Kovalune-99.1.0.apk"; }
    // A folder that was never made counts as empty too, so this holds before any download.
    bool NothingIsLeft() { return !fs::exists(Folder()) || fs::is_empty(Folder()); }

    // What the game notices when the player returns from another screen, such as the permission
    // page; the frames let it react.
    void ComeBack() {
        Game->Host().Send(Engine::AppEvent::GainedFocus);
        Game->Frames(2);
    }

    // Has to stay above Release, whose initializer asks it for the package's address.
    ReleaseServer Server;
    Run::Online::ReleaseInfo Release{2, "99.1.0", Page, Server.PackageUrl(), "Un nouveau village.", false};
    Lab::HeadlessGame::Profile Saved = Lab::HeadlessGame::Initiate();

    // The phone's side.
    bool Allowed = true;
    int PermissionPages = 0;
    std::vector<fs::path> Installed;

private:
    void TeachInstaller() {
        Engine::StandInBridge& bridge = Game->Host().Bridge();
        bridge.Answer(Installer, "isAllowed", [this](const auto&) { return Allowed; });
        bridge.Answer(Installer, "askPermission", [this](const auto&) { return ++PermissionPages > 0; });
        // Only the exact bytes that the server publishes pass as a new version, which is how a
        // corrupt download gets refused.
        bridge.Answer(Installer, "isNewVersion", [](const Engine::DeviceArguments& arguments) {
            return Engine::Files::Read(std::get<std::string>(arguments.at(1))) == ReleaseServer::Package();
        });
        bridge.Answer(Installer, "install", [this](const Engine::DeviceArguments& arguments) {
            EXPECT_EQ(std::get<Engine::DeviceObject>(arguments.at(0)).ClassName, "android.app.Activity");
            // Each request is recorded, so a test sees how often the installer was called as well
            // as with which file.
            Installed.emplace_back(std::get<std::string>(arguments.at(1)));
            return true;
        });
    }

    GameData _data = Lab::ShippedData();

protected:
    std::optional<Lab::HeadlessGame> Game; // last, as it leans on all the rest
};

TEST(UpdateSafety, OnlyAnHttpsPackageWithAPlainVersionIsDownloaded) {
    for (const char* url : {"https://a.org/k.apk", "HTTPS://a.org/K.APK?x=1"})
        EXPECT_TRUE(UpdateDownload::IsSafe(url)) << url;
    for (const char* url : {"", "http://a.org/k.apk", "https://a.org/get?f=k.apk", "/k.apk", " https://a.org/k.apk",
                            "https://a.apk", "file:///k.apk"})
        EXPECT_FALSE(UpdateDownload::IsSafe(url)) << url;

    EXPECT_TRUE(UpdateDownload::IsSafeVersion("1.2.0-rc_1+B7"));
    // The version becomes part of the package's file name, where a slash or ".." could lead out of
    // the updates folder.
    for (const char* version : {"", "9/../../x", "9\\x", "9 beta", "9é"})
        EXPECT_FALSE(UpdateDownload::IsSafeVersion(version)) << version;
}

TEST_F(Update, IsDownloadedWithProgressThenInstalledOnceThePlayerAgrees) {
    Allowed = false;
    Server.Delivers = Delivery::Held;
    OpenOffer();
    EXPECT_THAT(Game->Inspect().Texts(),
                ElementsAre("Nouvelle version", "Version 99.1.0", "Un nouveau village.",
                            "Ta partie est gardée : la nouvelle version s'installe par dessus celle-ci.", "Télécharger",
                            "Plus tard"));
    Game->Tap("Télécharger");
    ASSERT_TRUE(Comes("50 %, 2 Mo reçus"));
    EXPECT_THAT(Buttons(), ElementsAre("Annuler"));
    EXPECT_TRUE(Game->Host().KeepsScreenAwake());
    // The bytes received so far are under the ".partiel" name; the final name appears only once
    // the download is whole.
    EXPECT_FALSE(fs::exists(Package()));

    // Releases the second half of the download that is already under way.
    Server.Delivers = Delivery::Whole;
    ASSERT_TRUE(Comes("Ton accord"));
    EXPECT_FALSE(Game->Host().KeepsScreenAwake());
    EXPECT_FALSE(fs::exists(Package().string() + ".partiel"));

    Game->Tap("Donner mon accord");
    ComeBack(); // without agreeing
    Allowed = true;
    // The permission is there by now, but this return does not follow a tap on the button, so it
    // must not start an installation.
    ComeBack(); // from somewhere else
    EXPECT_THAT(Installed, IsEmpty());

    Game->Tap("Donner mon accord");
    ComeBack();
    // One page for each tap on "Donner mon accord", the first without success.
    EXPECT_EQ(PermissionPages, 2);
    EXPECT_TRUE(Comes("Prêt à installer"));
    Game->Tap("Installer");
    // The first call came from the return with the permission, the second from the button, which
    // stays for a player who turned the system's installer down.
    EXPECT_THAT(Installed, ElementsAre(Package(), Package()));
}

TEST_F(Update, ADownloadIsCancelledOrLeftToFinishByItself) {
    Server.Delivers = Delivery::Held;
    OpenOffer();
    Game->Tap("Télécharger");
    ASSERT_TRUE(Comes("50 %, 2 Mo reçus"));
    Game->Tap("Annuler");
    ASSERT_TRUE(Comes(Offer));
    EXPECT_TRUE(NothingIsLeft());
    EXPECT_FALSE(Game->Host().KeepsScreenAwake());

    // The first visit starts a download and leaves it running; the second finds it still held at
    // half and joins it.
    for (int visit = 0; visit < 2; ++visit) {
        Game->Tap(Offer);
        Game->Tap("Télécharger");
        ASSERT_TRUE(Comes("50 %, 2 Mo reçus"));
        Game->Press(Engine::Key::Back);
    }
    Server.Delivers = Delivery::Whole;
    ASSERT_TRUE(Game->Until([&] { return fs::exists(Package()); }));
    // Gives an unwanted installation time to happen: a download that ends while the player is
    // elsewhere only waits for a tap.
    Game->Frames(2);
    EXPECT_THAT(Installed, IsEmpty());

    Game->Tap(Offer);
    Game->Tap("Installer");
    EXPECT_THAT(Installed, ElementsAre(Package()));
    // One for the cancelled download and one shared by both visits; a restart on the second visit
    // would make three.
    EXPECT_EQ(Server.Downloads, 2) << "the second visit followed the first one's download";
}

TEST_F(Update, EveryFailedDownloadLeavesNothingAndCanBeTriedAgain) {
    const Tests::CannedServer plain(Tests::CannedServer::Reply(200, "not over https"));
    Server.RedirectTo = plain.Url() + "/Kovalune.apk";
    OpenOffer();

    const char* button = "Télécharger";
    for (const Delivery delivery : {Delivery::Cut, Delivery::NotFound, Delivery::Redirected}) {
        Server.Delivers = delivery;
        // The button reads "Télécharger" for the first attempt only; exchange hands that over and
        // leaves "Réessayer" for the following ones.
        Game->Tap(std::exchange(button, "Réessayer"));
        ASSERT_TRUE(Comes("Téléchargement interrompu"));
        EXPECT_TRUE(NothingIsLeft());
        EXPECT_FALSE(Game->Host().KeepsScreenAwake());
    }
    // The redirect to plain HTTP was dropped before any request reached that server.
    EXPECT_THAT(plain.Requests(), IsEmpty());

    const Tests::LogWatch unsaved("[Version] Téléchargement impossible à enregistrer : ");
    // Removes only an empty folder, which the checks above guarantee. The file put in its place
    // then keeps the download from being saved.
    fs::remove(Folder());
    Engine::Files::Write(Folder(), "a file in the folder's place");
    Game->Tap("Réessayer");
    EXPECT_EQ(unsaved.Count(), 1u);
    fs::remove(Folder());

    Server.Delivers = Delivery::Corrupt;
    Game->Tap("Réessayer");
    ASSERT_TRUE(Comes("Fichier incomplet"));
    EXPECT_TRUE(NothingIsLeft());
    EXPECT_THAT(Installed, IsEmpty());

    // A redirect over HTTPS is followed, even to an address that would not be accepted in the
    // announcement itself, as a later test shows.
    Server.RedirectTo = Server.MirrorUrl();
    Server.Delivers = Delivery::Redirected;
    Game->Tap("Télécharger de nouveau");
    EXPECT_TRUE(Comes("Prêt à installer"));
}

TEST_F(Update, APackageUnderAnUnknownCertificateIsRefused) {
    // Has a certificate of its own, while the game trusts only that of Server. The connection
    // fails before a download can be counted.
    const ReleaseServer stranger;
    Release.ApkUrl = stranger.PackageUrl();
    OpenOffer();
    Game->Tap("Télécharger");
    EXPECT_TRUE(Comes("Téléchargement interrompu"));
    EXPECT_EQ(stranger.Downloads, 0);
}

TEST_F(Update, AnInstallerThatFailsLeadsToThePage) {
    const Tests::LogWatch warnings("no such activity");
    OpenOffer();
    // Replaces the fixture's answer, so it has to come after OpenOffer, which teaches the
    // installer while launching.
    Game->Host().Bridge().Answer(Installer, "install", [](const auto&) -> Engine::DeviceValue {
        throw Engine::BridgeError("no such activity");
    });
    Game->Tap("Télécharger");
    ASSERT_TRUE(Comes("Installation impossible"));
    EXPECT_EQ(warnings.Count(), 1u);
    Game->Tap("Ouvrir la page");
    EXPECT_THAT(Game->Host().OpenedAddresses(), ElementsAre(Page));
    Game->Tap("Plus tard");
    EXPECT_TRUE(Comes(Offer));
}

TEST_F(Update, WhatCannotBeInstalledOpensItsPageIfThatIsOnTheWeb) {
    const auto pagesOpened = [&](bool onPhone) {
        OpenOffer(onPhone);
        Game->Tap("Télécharger");
        // The page has not moved on to a download: the tap opened the browser instead.
        EXPECT_THAT(Buttons(), ElementsAre("Télécharger", "Plus tard"));
        return Game->Host().OpenedAddresses();
    };
    EXPECT_THAT(pagesOpened(false), ElementsAre(Page));
    Release.VersionName = "99.1.0/../x";
    EXPECT_THAT(pagesOpened(true), ElementsAre(Page));
    Release.VersionName = "99.1.0";
    Release.ApkUrl = Server.MirrorUrl();
    EXPECT_THAT(pagesOpened(true), ElementsAre(Page));
    // ApkUrl still points to the mirror, so the web page would be the only way left, and an
    // address that is not on the web is not opened.
    Release.DownloadUrl = "file:///etc/passwd";
    EXPECT_THAT(pagesOpened(true), IsEmpty());
    EXPECT_EQ(Server.Downloads, 0);
}

TEST_F(Update, OldPackagesAreClearedOnlyWhenTheServerKnowsNothingNewer) {
    const Tests::LogWatch failures("[Version] ");
    // The running version itself, so the announcement holds nothing newer.
    Release.VersionName = KOVALUNE_VERSION;
    Launch();
    Engine::Files::Write(Package(), "an old package");
    // Swapped after Launch, which would otherwise write the announcement over it. An answer that
    // cannot be read says nothing about newer releases, so the package has to stay.
    const std::string announcement = std::exchange(Server.Announcement, "<html>");
    ASSERT_TRUE(Game->Until([&] { return failures.Count() == 1; }));
    EXPECT_TRUE(fs::exists(Package()));

    Server.Announcement = announcement;
    Game->Restart();
    Game->Open();
    EXPECT_TRUE(Game->Until([&] { return NothingIsLeft(); }));
    EXPECT_FALSE(Game->Inspect().Shows("disponible"));
}

TEST_F(Update, ARequiredReleaseLeavesNoWayHome) {
    Release.Required = true;
    // Blank notes get no line of their own. Of the six texts of an optional release, the notes and
    // "Plus tard" are gone, which leaves four.
    Release.Notes = " ";
    Server.Delivers = Delivery::Held;
    Launch();
    Game->Open();
    ASSERT_TRUE(Comes("Nouvelle version à installer"));
    Game->Press(Engine::Key::Back);
    EXPECT_THAT(Game->Inspect().Texts(), testing::SizeIs(4));
    EXPECT_THAT(Buttons(), ElementsAre("Télécharger"));

    Game->Tap("Télécharger");
    Game->Tap("Annuler");
    // Cancelling leads back to this page, where an optional release would lead home.
    ASSERT_TRUE(Comes("Nouvelle version à installer"));
    Server.Delivers = Delivery::Cut;
    Game->Tap("Télécharger");
    ASSERT_TRUE(Comes("Téléchargement interrompu"));
    EXPECT_THAT(Buttons(), ElementsAre("Réessayer"));
}

/// The news of a required release comes while the player is busy elsewhere.
class LateUpdate : public Update {
protected:
    // Runs play before the network answers, then checks that the news does not interrupt it.
    // Required is set first because Launch writes the announcement.
    void HearNewsAfter(const std::function<void()>& play) {
        Release.Required = true;
        Launch(false);
        const auto network = std::make_shared<Engine::StandInNetwork>();
        network->AnswerAll(std::nullopt);
        // Replaces the network that Launch installed, before Open lets the game ask for news.
        Game->Host().SetNetwork(network);
        Game->Open();
        play();
        network->Answer([this](const Engine::HttpRequest& request) {
            // Only the version request succeeds; the other services stay unavailable and cannot
            // disturb the scene.
            return Engine::HttpReply::Answer(request.Url.ends_with("/version") ? 200 : 503, Server.Announcement);
        });
        Game->Frames(3);
        EXPECT_FALSE(Game->Inspect().Shows("Nouvelle version"));
    }

    void ExpectOnlyTheUpdate() {
        EXPECT_TRUE(Comes("Nouvelle version à installer"));
        EXPECT_THAT(Buttons(), ElementsAre("Télécharger"));
    }
};

TEST_F(LateUpdate, WaitsForTheEndOfTheNight) {
    HearNewsAfter([&] { Game->Tap("Veiller ce soir"); });
    Game->Press(Engine::Key::Back);
    Game->Tap("Quitter la nuit");
    ExpectOnlyTheUpdate();
}

TEST_F(LateUpdate, IsNotReplacedByTheLibrary) {
    HearNewsAfter([&] {
        Game->Tap("Bibliothèque");
        Game->Tap(LoreCatalog::Label(LoreCategory::HowToPlay));
        Game->Tap("Refaire");
    });
    Game->Press(Engine::Key::Back);
    Game->Tap("Passer la ronde");
    // Skipping a replayed round normally returns to the library, but the required release comes
    // first.
    ExpectOnlyTheUpdate();
}

TEST_F(LateUpdate, IsNotReplacedByTheFestivalsGifts) {
    // Has to be done before HearNewsAfter, which launches the game from Saved.
    for (const auto& village : Lab::ShippedData().Villages.Villages())
        Saved.ProgressOf(village.FrenchName).Completed = true;
    HearNewsAfter([&] {
        Game->Tap("Bibliothèque");
        Game->Tap(LoreCatalog::Label(LoreCategory::Masks));
        Game->Tap("Y aller");
    });
    Game->Press(Engine::Key::Back);
    ExpectOnlyTheUpdate();
}

}
}
