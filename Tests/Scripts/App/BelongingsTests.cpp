/*
 * Plays the shop, the settings and the reset through the buttons that a player would tap, then
 * looks for the result in the running game, in the saved profile and in the pictures on the
 * guardian. The shop tests start with just enough cowries, so the balance left proves what was
 * charged. Buttons are found by their French labels, with prices read from the catalogue, and a
 * walk begins on the page where the previous one ended.
 */
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/UI/Slider.h"
#include "Scripts/Core/DrumConductor.h"
#include "Scripts/Feedback/SoundPlayer.h"
#include "Scripts/Guardian/GuardianController.h"
#include "Scripts/Guardian/GuardianVisual.h"
#include "Tests/Support/Game/QuickGame.h"
#include "Tests/Support/LogWatch.h"

namespace Kovalune::App {
namespace {

using testing::Contains;
using Tests::QuickGame;

/// The pictures that the guardian is drawn with.
std::vector<const Engine::Sprite*> Look(QuickGame& game) {
    // Children without a sprite renderer are skipped. Sprites are compared by address, so a test
    // must look for the very sprite that the catalogue points to.
    std::vector<const Engine::Sprite*> sprites;
    for (const auto& part : game.Rig().GuardianVisual.Object().Children())
        if (const auto* renderer = part->Find<Engine::SpriteRenderer>())
            sprites.push_back(renderer->Sprite());
    return sprites;
}

TEST(Shop, ABoughtClothIsWornAtOnceAndMayBeChanged) {
    const auto& cloths = Tests::QuietData().Cosmetics;
    const auto& indigo = *cloths.Find("tissu-indigo");
    // The purse holds exactly the price of the indigo cloth. The royal one costs more, so tapping
    // it must leave the balance alone, and buying the indigo must bring it to 0.
    QuickGame game(QuickGame::Owning(indigo.Price));
    game.Walk({"Boutique", "Tabliers", fmt::format("Acheter ({})", cloths.Find("tissu-royal")->Price)});
    EXPECT_EQ(game.Player().Cowries, indigo.Price) << "too dear";

    game.Tap(fmt::format("Acheter ({})", indigo.Price));
    EXPECT_EQ(game.Saved().Cowries, 0);
    EXPECT_EQ(game.Saved().EquippedCloth, indigo.Id);
    EXPECT_THAT(Look(game), Contains(indigo.Cap));

    // The first tap puts the default cloth back on and the second returns to the indigo one, which
    // is then what the reopened game must show.
    game.Tap("Porter");
    EXPECT_THAT(Look(game), Contains(cloths.Default()->Cap));
    game.Tap("Porter");
    game.Reopen(false);
    EXPECT_THAT(Look(game), Contains(indigo.Cap));
}

TEST(Shop, ABoughtGuardianKeepsTheNextNightUntilAnotherIsChosen) {
    const auto& roster = Tests::QuietData().Guardians;
    const auto& drummer = *roster.Find("tambourinaire-adjarra");
    const std::string buy = fmt::format("Acheter ({} cauris)", drummer.CowriePrice);
    // Both pages sell the same guardian, and a new game is started for each so that the second
    // purchase does not find the guardian already owned.
    for (const char* page : {"Boutique", "La confrérie"}) {
        SCOPED_TRACE(page);
        // One cowrie more than the price, so that exactly 1 is left if the guardian is charged
        // once.
        QuickGame game(QuickGame::Owning(drummer.CowriePrice + 1));
        game.Walk({page, buy});
        EXPECT_FALSE(game.Shows(buy));
        EXPECT_EQ(game.Saved().Cowries, 1);
        game.Walk({"Retour", "Veiller ce soir"});
        EXPECT_EQ(game.Rig().Guardian.Modifiers(), drummer.Traits.Modifiers());
        // The guardian may be at any frame of its spin when it is looked at, so one matching frame
        // is enough.
        EXPECT_THAT(Look(game), Contains(testing::AnyOfArray(drummer.SpinFrames)));

        // Leaves the running night first, since the choice is made from the menu pages. The
        // default guardian must then be both saved and drawn at once.
        game.Walk({"II", "Quitter la nuit", "La confrérie", "Choisir"});
        EXPECT_EQ(game.Saved().SelectedGuardian, roster.Default()->Id);
        EXPECT_THAT(Look(game), Contains(testing::AnyOfArray(roster.Default()->SpinFrames)));
    }
}

TEST(Shop, CowriesOpenATalismanAndAVillage) {
    const auto& talisman = *Tests::QuietData().Bo.Find("legba-messager");
    const auto& village = *Tests::QuietData().Villages.Find("Porto-Novo");
    // The sum of both prices: the balance reaches 0 only if the talisman and the village are each
    // charged at their own price.
    QuickGame game(QuickGame::Owning(talisman.UnlockPrice + village.UnlockPrice));
    const std::string unlock = fmt::format("Débloquer ({})", talisman.UnlockPrice);
    game.Walk({"Boutique", "Autel des bo", unlock});
    EXPECT_FALSE(game.Shows(unlock));
    EXPECT_TRUE(game.Saved().IsBoUnlocked(talisman.Id));

    game.Walk({"Retour", "Les villages", fmt::format("Débloquer ({})", village.UnlockPrice)});
    EXPECT_EQ(game.Saved().Cowries, 0);
    game.Tap("Veiller la nuit 1", 1);
    EXPECT_TRUE(game.Shows("Xɔgbonu, nuit 1"));
}

TEST(Settings, AreHeardAtOnceAndKept) {
    QuickGame game;
    game.Tap("Réglages");
    for (Engine::UI::Slider* slider : game.Inspect().All<Engine::UI::Slider>())
        game.Tap(*slider); // in its middle
    // Turned off here, and proven much later by a fall that sends no vibration to the device.
    game.Switch("Vibrations");
    EXPECT_NEAR(game.Rig().Drum.Volume(), 0.5, 0.01);
    game.Tap("Retour");

    game.Reopen(false);
    EXPECT_NEAR(game.Rig().Drum.Volume(), 0.5, 0.01);
    EXPECT_NEAR(game.Scene().Find<Feedback::SoundPlayer>()->Volume(), 0.5, 0.01);
    game.Tap("Veiller ce soir");
    // A fall in a real night, after the game was reopened, shows that the vibration switch was
    // kept and not only applied.
    game.Fall();
    EXPECT_THAT(game.Host().Vibrations(), testing::IsEmpty());
}

TEST(Settings, OpenTheSiteAndTheMailWhereTheyAreKnown) {
    GameData data = Tests::QuietData();
    QuickGame game(QuickGame::Initiate(), data);
    game.Walk({"Réglages", "Écrire au créateur"});
    EXPECT_FALSE(game.Shows("Confidentialité"));

    // The game sees this change because it reads the same data object, and the settings page is
    // opened again to show it. The doubled slash and the surrounding spaces must not reach the
    // addresses.
    data.Online = {.SiteUrl = "https://kovalune.example//", .ContactEmail = " nuit@kovalune.example "};
    game.Walk({"Retour", "Réglages", "Confidentialité", "Écrire au créateur"});
    // Exactly two addresses, so the first tap on the mail button, made before this address was
    // set, opened nothing. The subject is percent-encoded: %20 is a space and %2C a comma.
    EXPECT_THAT(game.Host().OpenedAddresses(),
                testing::ElementsAre("https://kovalune.example/confidentialite.html",
                                     "mailto:nuit@kovalune.example?subject=Kovalune%20" + game.Host().App().Version +
                                         "%2C%20code%20joueur%20" + game.Player().SupportCode()));
}

TEST(Reset, KeepsOnlyTheAccountEvenWhenItsSaveFails) {
    QuickGame::Profile veteran = QuickGame::Owning(900);
    veteran.UnlockVillage("Ouidah");
    // The assignment yields the identifier, so the cloth is worn and owned in one line.
    veteran.AddCosmetic(veteran.EquippedCloth = "tissu-indigo");
    veteran.AddFriend("ABC123");
    // Silence is what makes the reset audible: a volume above 0 afterwards can only come from the
    // new profile.
    veteran.Settings.MusicVolume = 0;
    QuickGame game(veteran);
    game.Walk({"Réglages", "Recommencer de zéro", "Annuler"});
    EXPECT_EQ(game.Player().Cowries, 900);

    const QuickGame::Profile before = game.Saved();
    // A folder that is not empty stands where the save writes its temporary file, so the save
    // fails without touching the profile on disk.
    const std::filesystem::path obstacle = game.Host().App().DataFolder / "profil.json.tmp";
    std::filesystem::create_directories(obstacle / "folder");
    {
        const Tests::LogWatch failure("Sauvegarde impossible");
        game.Walk({"Recommencer de zéro", "Tout effacer"});
    }
    // The disk still holds the old profile while the running game is already reset, with its music
    // and its default cloth back.
    EXPECT_EQ(game.Saved(), before);
    EXPECT_TRUE(game.IsHome());
    EXPECT_GT(game.Rig().Drum.Volume(), 0);
    EXPECT_THAT(Look(game), Contains(game.Data().Cosmetics.Default()->Cap));

    std::filesystem::remove_all(obstacle);
    game.Reopen();
    // The expected profile is a new one plus what belongs to the account: identifier, account and
    // friends. Cowries, villages, cloths and settings must be those of a beginner.
    QuickGame::Profile fresh = GameFlow::NewProfile(game.Data());
    fresh.PlayerId = before.PlayerId;
    fresh.Account = before.Account;
    fresh.Friends = {"ABC123"};
    // Called for its effect: asking for the progress of a village adds its entry, which the reset
    // game has as well.
    fresh.ProgressOf("Cotonou");
    EXPECT_EQ(game.Player(), fresh);
}

}
}
