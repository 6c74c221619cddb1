/*
 * Plays the festival through the whole game by tapping button labels, then reads the outcome from
 * the screen and from the saved profile. The fixture starts from a profile one night short of
 * peace in the last village, so a test first calls HoldLastNight and then reaches the show by its
 * own route: straight away, skipped, replayed from the library, or taken up after a restart.
 * ExpectBackInVillage closes these routes by checking that nothing of the stage is left.
 */
#include "Engine/Graphics/Camera.h"
#include "Scripts/Festival/FestivalShow.h"
#include "Tests/Support/Game/QuickGame.h"

namespace Kovalune::App {
namespace {

using Festival::FestivalShow;
using testing::ElementsAre;
using Tests::QuickGame;

constexpr const char* Gift = "tissu-aube";
constexpr const char* WearGift = "Porter : Pagne de l'aube";

/// A player one night away from the peace of the whole country.
class FestivalFlow : public testing::Test, public QuickGame {
protected:
    FestivalFlow() : QuickGame(AlmostDone()) {}

    void HoldLastNight() {
        Tap("Veiller ce soir");
        HoldNight();
        EXPECT_TRUE(Shows("20 villages en paix sur 20"));
        // The show is the only button offered here, so a player misses it only by leaving the
        // game.
        EXPECT_THAT(Buttons(), ElementsAre("La grande sortie des masques"));
    }

    void OpenMasksShelf() { Walk({"Bibliothèque", Run::Lore::LoreCatalog::Label(Run::Lore::LoreCategory::Masks)}); }

    void ExpectBackInVillage() {
        EXPECT_EQ(State(), GameState::Menu);
        EXPECT_EQ(Scene().Find<FestivalShow>(), nullptr);
        // A vanished show is not enough: the camera must also have come down from the stage, to
        // under half its height.
        EXPECT_LT(Camera().Object().Position().y, FestivalShow::StagePlace.y / 2);
    }

private:
    static Profile AlmostDone() {
        Profile profile = Initiate();
        const auto& villages = Tests::QuietData().Villages.Villages();
        for (const Village::VillageDefinition& village : villages) {
            // The last village, told apart by its address, is recorded one night short: if it
            // needs 3 nights it gets 2. The others get all of theirs, which makes 19 of 20 at
            // peace.
            const int nights = village.NightsToComplete;
            profile.UnlockVillage(village.FrenchName);
            profile.RecordNight(village.FrenchName, &village == &villages.back() ? nights - 1 : nights, true, nights);
        }
        return profile;
    }
};

TEST_F(FestivalFlow, TheLastPeaceOpensTheShowWhichEndsInTheGifts) {
    OpenMasksShelf();
    EXPECT_TRUE(Shows("tous les villages seront en paix : 19 sur 20."));
    Tap("Retour");
    HoldLastNight();
    Tap("La grande sortie des masques");
    EXPECT_THAT(Buttons(), ElementsAre("Passer"));
    // The gift is saved while the show still runs, so ending the game halfway cannot lose it.
    EXPECT_TRUE(Saved().FestivalOpened && Saved().Owns(Gift));

    Hurry([&] { return State() != GameState::Festival; }, 600);
    ExpectBackInVillage();
    EXPECT_TRUE(Shows("Gardien des vingt villages", "Cadeau de la fête : Pagne de l'aube"));
    Tap(WearGift);
    EXPECT_TRUE(IsHome());
    EXPECT_EQ(Saved().EquippedCloth, Gift);
}

TEST_F(FestivalFlow, SkippedItStillGivesAndIsReplayedFromTheLibrary) {
    HoldLastNight();
    Walk({"La grande sortie des masques", "Passer"});
    ExpectBackInVillage();
    Tap("Accueil");
    EXPECT_TRUE(Saved().Owns(Gift));
    // Leaving by "Accueil" gives the gift without putting it on; only the WearGift button does
    // that.
    EXPECT_NE(Saved().EquippedCloth, Gift);

    // Starts a season and leaves it open, so that the replay can be seen not to end it.
    Walk({"Veiller ce soir", "II", "Quitter la nuit"});
    OpenMasksShelf();
    Walk({"Revoir", "Passer", "Revoir"});
    Seconds(0.5);
    Press(Engine::Key::Back);
    ExpectBackInVillage();
    EXPECT_TRUE(Shows("Bibliothèque", "Revoir"));
    EXPECT_TRUE(Saved().CurrentSeason.Exists());

    Tap("Revoir");
    Reopen(); // the game may end in the middle of the show
    EXPECT_TRUE(IsHome());
}

TEST_F(FestivalFlow, ParadesEveryGuardianOnceWithThePlayersOwnLast) {
    const auto roster = Tests::QuietData().Guardians.All();
    ASSERT_GT(roster.size(), 2u);
    const Run::Guardians::GuardianCharacter& mine = roster[2]; // the first that is owned but not chosen
    Walk({"La confrérie", "Choisir", "Retour"});
    ASSERT_EQ(Saved().SelectedGuardian, mine.Id);
    HoldLastNight();
    Tap("La grande sortie des masques");

    std::vector<const Run::Guardians::GuardianCharacter*> parade;
    for (const auto& guardian : roster)
        if (&guardian != &mine)
            parade.push_back(&guardian);
    parade.push_back(&mine);
    const Festival::FestivalScene& act = Festival::FestivalProgramme::Of(Festival::FestivalAct::Kovalune);
    for (std::size_t i = 0; i < parade.size(); ++i) {
        // Aims at the middle of each turn, away from its neighbours: the third guardian, i = 2, is
        // looked at 2.5 turns after the act starts.
        Scene().Find<FestivalShow>()->JumpTo(act.Start + Festival::FestivalProgramme::SecondsPerKovalune *
                                                             (static_cast<float>(i) + 0.5f));
        Seconds(0.05);
        if (parade[i] == &mine)
            EXPECT_TRUE(Shows(mine.FullName(), "Ton Kovalune"));
        else
            EXPECT_TRUE(Shows(parade[i]->DisplayName, parade[i]->Origin)) << i;
    }
}

TEST_F(FestivalFlow, MissedAtThePeaceItWaitsInTheLibrary) {
    HoldLastNight();
    // The game ends before the show was opened, so the library offers "Y aller" and not "Revoir".
    Reopen(false);
    OpenMasksShelf();
    Tap("Y aller");
    Press(Engine::Key::Back);
    ExpectBackInVillage();
    EXPECT_THAT(Buttons(), ElementsAre(WearGift, "Accueil"));
}

}
}
