/*
 * Tests the map page and the page on which a bo is chosen, through the buttons a player would tap.
 * The map fixture holds a catalog of three villages and a profile; tests alter the profile,
 * refresh the page and read its texts or the requests it raises. The other test runs on a small
 * stage with the real talisman catalog, and records each choice as a pointer into it, or null for
 * none.
 */
#include "Scripts/Run/Bo/BoCatalog.h"
#include "Scripts/Run/Progress/PlayerProfile.h"
#include "Scripts/UI/MapScreen.h"
#include "Scripts/UI/VeilleeScreen.h"
#include "Scripts/Village/VillageCatalog.h"
#include "Tests/Support/InterfaceStage.h"

#include <gmock/gmock.h>

namespace Kovalune::UI {
namespace {

using Run::Bo::BoDefinition;
using testing::ElementsAre;
using testing::IsEmpty;
using Village::VillageDefinition;

/// An open village of ten nights, one sold for 300 cowries, and one that is not for sale.
class Map : public testing::Test, public Tests::InterfaceStage, public Engine::Owner {
protected:
    Map() {
        Catalog.SetVillages({{.FrenchName = "Cotonou", .UnlockOrder = 1},
                             {.FrenchName = "Ouidah", .UnlockOrder = 2, .UnlockPrice = 300},
                             {.FrenchName = "Nikki", .UnlockOrder = 3, .UnlockPrice = -1}});
        Profile.UnlockVillage("Cotonou");
        Page.OnPlayVillage.Subscribe(*this, [this](const VillageDefinition& village) { Ask("play", village); });
        Page.OnUnlockVillage.Subscribe(*this, [this](const VillageDefinition& village) { Ask("unlock", village); });
        Page.OnPlayNight.Subscribe(
            *this, [this](const VillageDefinition& village, int night) { Ask(std::to_string(night), village); });
        Page.Place(Root());
        Page.Show();
    }

    void Ask(const std::string& what, const VillageDefinition& village) {
        Asked.push_back(what + " " + village.FrenchName);
        // Refreshes the page from inside the event it is raising, so the page has to bear being
        // updated in the middle of a tap.
        Page.Refresh(Catalog, Profile);
    }

    Village::VillageCatalog Catalog;
    Run::Progress::PlayerProfile Profile;
    MapScreen Page;
    std::vector<std::string> Asked;
};

TEST_F(Map, TellsHowFarAVillageHasCome) {
    // The night offered is the one after the best, capped at the last: 3 held gives 4, and 10 held
    // gives 10 again. A season under way in this village goes first, so night 4 is resumed
    // although all ten were held. One under way in Ouidah changes nothing for Cotonou.
    const struct {
        int BestNight;
        Run::Progress::SavedSeason Season;
        const char* Status;
        const char* Action;
    } cases[] = {
        {0, {}, "10 nuits à tenir", "Veiller la nuit 1"},
        {1, {}, "1 nuit tenue sur 10", "Veiller la nuit 2"},
        {3, {.Village = "Ouidah", .Night = 2}, "3 nuits tenues sur 10", "Veiller la nuit 4"},
        {10, {}, "En paix. Chaque nuit reste ouverte", "Veiller la nuit 10"},
        {10,
         {.Village = "Cotonou", .Night = 4, .Bo = {"a"}},
         "Saison en cours : nuit 4, 1 bo attaché",
         "Reprendre la nuit 4"},
    };
    for (const auto& state : cases) {
        Profile.ProgressOf("Cotonou") = {"Cotonou", state.BestNight, state.BestNight == 10};
        Profile.CurrentSeason = state.Season;
        Page.Refresh(Catalog, Profile);
        EXPECT_THAT(Inspect().Texts(), testing::IsSupersetOf({state.Status, state.Action}));
    }
}

TEST_F(Map, OffersOnlyOpenNightsAndAffordableVillages) {
    Profile.ProgressOf("Cotonou").BestNight = 3;
    Profile.Cowries = 299;
    Page.Refresh(Catalog, Profile);
    Tap("Débloquer (300)");
    // The page is not refreshed here. The tap on "4" does it through `Ask`, before the price of
    // 300 is tapped. The tap on "5" is silent, because three nights held open only nights 1 to 4.
    Profile.Cowries = 300;
    // A village that is not sold still offers its price: the game turns the purchase down.
    for (const char* button : {"5", "4", "1", "Veiller la nuit 4", "Débloquer (300)", "Débloquer (-1)"})
        Tap(button);
    EXPECT_THAT(Asked, ElementsAre("4 Cotonou", "1 Cotonou", "play Cotonou", "unlock Ouidah", "unlock Nikki"));
}

TEST_F(Map, DimsWhatIsLocked) {
    Profile.Cowries = 299;
    Page.Refresh(Catalog, Profile);
    const Button& unlock = *Inspect().FindButton("Débloquer (300)");
    EXPECT_EQ(unlock.CurrentOpacity(), 0.4f);
    // The border keeps its full colour, since the opacity of the whole button does the dimming.
    // The locked village's disc below is dimmed differently, through the alpha of its own
    // background.
    EXPECT_EQ(unlock.GetLook().BorderColor, Palette::Straw);
    const auto labels = Inspect().All<Label>();
    const auto says = [](std::string_view number) {
        return [=](const Label* label) { return label->Text() == number; };
    };
    // The first village's disc comes before its night chips; the second's, after them.
    EXPECT_EQ((*std::find_if(labels.begin(), labels.end(), says("1")))->GetLook().Background, Palette::Straw);
    EXPECT_EQ((*std::find_if(labels.rbegin(), labels.rend(), says("2")))->GetLook().Background,
              Palette::Straw.WithAlpha(0.4f));
}

TEST(Veillee, EveryChoiceCanBeReachedOnATabletLateInASeason) {
    Tests::InterfaceStage stage({.ScreenSize = {540, 720}});
    const auto catalog = Tests::GameAssets().Load<Run::Bo::BoCatalog>("Talismans.json");
    std::vector<const BoDefinition*> all, chosen;
    for (const BoDefinition& bo : catalog.All())
        all.push_back(&bo);

    VeilleeScreen page;
    page.OnChosen.Subscribe(page, [&](const BoDefinition* bo) { chosen.push_back(bo); });
    page.Place(stage.Root());
    page.Show();
    // Three bo are on offer and all the rest are passed as the last list, which makes the page as
    // long as the catalog allows. Nothing may be cut even so.
    page.Present("7 maisons", "Une nuit s'ouvre", "Un conseil", std::span(all).first(3), std::span(all).subspan(3));
    EXPECT_THAT(stage.Inspect().CutTexts(), IsEmpty());
    // Takes the third card, then the first. The second tap works because the page does not close
    // itself after a choice.
    for (const int card : {2, 0})
        stage.Tap("Attacher", card);

    // With nothing on offer the "Attacher" buttons are gone, and going on is reported as a null
    // choice.
    page.Present("7 maisons", "", "", {}, all);
    EXPECT_THAT(stage.Inspect().ButtonTexts(), ElementsAre("Continuer", "Rentrer à l'accueil"));
    stage.Tap("Continuer");
    EXPECT_THAT(chosen, ElementsAre(all[2], all[0], nullptr));
}

}
}
