/*
 * Shows the shop, the confrérie and the library on a test panel, taps their buttons by text, and
 * checks the visible texts and what the pages ask for. StoreTest pairs a small made-up roster of
 * guardians with the game's own cloths and talismans, while LibraryTest starts without lore and
 * fills it as needed. The pages' requests end up as words in Heard, so one list shows both what
 * was asked and in which order. Tests usually change the profile or a catalogue, refresh the page,
 * then look again.
 */
#include "Scripts/Run/Bo/BoCatalog.h"
#include "Scripts/Run/Cosmetics/CosmeticCatalog.h"
#include "Scripts/Run/Guardians/GuardianRoster.h"
#include "Scripts/Run/Lore/LoreCatalog.h"
#include "Scripts/UI/ConfrerieScreen.h"
#include "Scripts/UI/LibraryScreen.h"
#include "Scripts/UI/ShopScreen.h"
#include "Tests/Scripts/UI/PageTest.h"

namespace Kovalune::UI {

namespace {

using Run::Cosmetics::CosmeticDefinition;
using Run::Guardians::GuardianCharacter;
using Run::Guardians::GuardianUnlock;
using Run::Lore::LoreCatalog;
using Run::Lore::LoreCategory;
using testing::ElementsAre;
using testing::IsEmpty;

struct StoreTest : PageTest {
    // The four guardians cover the cases a page must tell apart: selected, owned, given for a
    // village's peace, and sold for cowries.
    StoreTest() {
        std::vector<GuardianCharacter> guardians(4);
        guardians[0].Id = "first";
        guardians[1].Id = "second";
        guardians[2].Id = "gift";
        guardians[2].Unlock = GuardianUnlock::VillagePeace;
        guardians[2].UnlockVillage = "Cotonou";
        guardians[3].Id = "sold";
        guardians[3].Unlock = GuardianUnlock::Cowries;
        guardians[3].CowriePrice = 300;
        guardians[3].Traits = {.Speed = 1, .Aura = 0.5f, .Dash = 1.2f, .Rhythm = 0.04f, .ExtraCords = 2};
        Roster.SetAll(guardians);
        // "retired" is owned but no longer in the roster, so the page must count 2 of 4 and not 3.
        Profile.OwnedGuardians = {"first", "second", "retired"};
        Profile.SelectedGuardian = "first";
    }

    // The offer points into the fixture, which has to outlive it. Its callbacks only take notes:
    // they neither charge cowries nor change the profile, so a test must do that itself.
    GuardianOffer Offer() {
        // The suffix on the village's name shows whether a page used the translated name or the
        // bare key.
        return {.Profile = &Profile,
                .VillageName = [](std::string_view key) { return std::string(key) + "-local"; },
                .Select = [this](const GuardianCharacter& guardian) { Heard.push_back("select " + guardian.Id); },
                .BuyWithCowries = [this](const GuardianCharacter& guardian) { Heard.push_back("buy " + guardian.Id); }};
    }

    /// How many elements under `root` show this sprite.
    static int CountPictures(const Element& root, const Engine::Sprite* sprite) {
        // Compares addresses, so only this very sprite counts, not one that looks the same.
        int count = root.GetLook().Picture == sprite ? 1 : 0;
        for (const auto& child : root.Children())
            count += CountPictures(*child, sprite);
        return count;
    }

    Run::Guardians::GuardianRoster Roster;
    Run::Cosmetics::CosmeticCatalog Cloths = Tests::GameAssets().Load<Run::Cosmetics::CosmeticCatalog>("Cloths.json");
    Run::Bo::BoCatalog Bo = Tests::GameAssets().Load<Run::Bo::BoCatalog>("Talismans.json");
};

TEST_F(StoreTest, EachGuardianHasTheOneActionThatSuitsIt) {
    ConfrerieScreen page;
    // One cowrie short of the price: the button is there with its price, but a tap on it must do
    // nothing.
    Profile.Cowries = 299;
    page.Refresh(Roster, Offer());
    Show(page);
    for (const char* text : {"2 sur 4 dans ta confrérie", "Veille cette nuit", "+2 cordes à chaque nuit",
                             "Rejoint la confrérie à la paix de Cotonou-local"})
        EXPECT_TRUE(Shows(text)) << text;
    // Only the owned guardian who is not on watch can be chosen, and the gift has no button at
    // all.
    EXPECT_THAT(Stage.Inspect().ButtonTexts(), ElementsAre("Retour", "Choisir", "Acheter (300 cauris)"));

    Stage.Tap("Choisir");
    Stage.Tap("Acheter (300 cauris)");
    EXPECT_THAT(Heard, ElementsAre("select second"));

    const float scrolled = Stage.Inspect().All<ScrollView>().at(0)->Offset();
    Profile.Cowries = 300;
    page.Refresh(Roster, Offer());
    Stage.Frames(2);
    // Without this, an offset of zero before and after would pass for a list that kept its place.
    EXPECT_GT(scrolled, 0);
    EXPECT_EQ(Stage.Inspect().All<ScrollView>().at(0)->Offset(), scrolled);
    Stage.Tap("Acheter (300 cauris)");
    EXPECT_THAT(Heard, ElementsAre("select second", "buy sold"));
}

TEST_F(StoreTest, TheShopGaugesOnlyTheGuardiansThatItSells) {
    ShopScreen shop;
    shop.Refresh(Cloths, Bo, Roster, Offer());
    Show(shop);
    // The second label is asked for, counting from 0. There is none, because only one guardian is
    // sold and the other three get no gauge.
    EXPECT_EQ(Stage.Inspect().FindLabel("Vitesse", 1), nullptr);
    for (const auto& [trait, cells] : {std::pair{"Vitesse", 3}, {"Aura", 1}, {"Dash", 5}, {"Rythme", 6}}) {
        // A gauge's cells are siblings of its label, so they are reached through the parent. The
        // lit ones are told by a fully opaque background.
        const auto gauge = Stage.Inspect().FindLabel(trait)->Parent()->Children();
        const auto isLit = [](const auto& cell) { return cell->GetLook().Background.A == 1; };
        EXPECT_EQ(std::count_if(gauge.begin(), gauge.end(), isLit), cells) << trait;
    }
}

TEST_F(StoreTest, BuyingAndWearingRebuildTheListUnderTheFinger) {
    std::vector<CosmeticDefinition> cloths(3);
    cloths[1].Id = "blue";
    cloths[2].Id = "dawn";
    cloths[2].IsFestivalGift = true;
    Cloths.SetAll(cloths);
    // One assignment makes the first cloth both worn and owned.
    Profile.OwnedCosmetics = {Profile.EquippedCloth = cloths[0].Id};
    Profile.Cowries = 150;
    ShopScreen shop;
    // Refreshes the shop from inside the tap's own event, so the list that holds the tapped button
    // is rebuilt before the tap is over. The page has to survive that for buying as well as for
    // wearing.
    const auto wear = [&](const CosmeticDefinition& item) {
        Heard.push_back(item.Id);
        Profile.AddCosmetic(Profile.EquippedCloth = item.Id);
        shop.Refresh(Cloths, Bo, Roster, Offer());
    };
    shop.OnBuyCloth.Subscribe(shop, wear);
    shop.OnEquipCloth.Subscribe(shop, wear);
    shop.OnUnlockBo.Subscribe(shop, [&](const Run::Bo::BoDefinition& bo) { Heard.push_back(bo.Id); });
    shop.Refresh(Cloths, Bo, Roster, Offer());
    Show(shop);

    Stage.Tap("Tabliers");
    EXPECT_TRUE(Shows("Offert à la grande sortie"));
    // The purse holds exactly the price, which must be enough.
    Stage.Tap("Acheter (150)");
    // The blue cloth is worn now, so the button left to tap belongs to the first one.
    Stage.Tap("Porter");
    EXPECT_THAT(Heard, ElementsAre("blue", cloths[0].Id));

    std::vector<Run::Bo::BoDefinition> bo(3);
    bo[1].Id = "dear";
    // Nothing has been charged, so the purse still holds 150: this price is one too many and the
    // next one just right.
    bo[1].UnlockPrice = 151;
    bo[2].Id = "cheap";
    bo[2].UnlockPrice = 150;
    // No Refresh follows, so choosing the tab has to read the catalogue as it stands now.
    Bo.SetAll(bo);
    Profile.UnlockBo(bo[0].Id);
    Heard.clear();
    Stage.Tap("Autel des bo");
    EXPECT_TRUE(Shows("LEGBA") && Shows("Sur l'autel") && !Shows("Débloquer (250)"));
    Stage.Tap("Débloquer (151)");
    Stage.Tap("Débloquer (150)");
    // The tap on the dearer talisman left no trace.
    EXPECT_THAT(Heard, ElementsAre("cheap"));
}

TEST_F(StoreTest, AClothIsShownOnTheGuardianUnlessItHasNoFrame) {
    const Engine::Sprite* cap = Cloths.All().front().Cap;
    ASSERT_NE(cap, nullptr);
    ShopScreen shop;
    shop.Refresh(Cloths, Bo, Roster, Offer());
    Show(shop);
    Stage.Tap("Tabliers");
    // The made-up guardians have no drawing to dress, so the cap must not appear by itself.
    EXPECT_EQ(CountPictures(shop.Root(), cap), 0);

    const auto drawn = Tests::GameAssets().Load<Run::Guardians::GuardianRoster>("Guardians.json");
    // The shop stays on the same tab through the refresh, so the cloths can be counted without
    // another tap.
    shop.Refresh(Cloths, Bo, drawn, Offer()); // the profile's guardian is none of these
    EXPECT_EQ(CountPictures(shop.Root(), cap), 1);
    // The default guardian steps in for the one who is not in this roster, and poses once for each
    // cloth.
    EXPECT_EQ(CountPictures(shop.Root(), drawn.Default()->Preview()), std::ssize(Cloths.All()));
}

// The tabs of the shop stand from the left of a strip that scrolls.
TEST_F(StoreTest, TheShopsTabsStandFromTheLeftOfTheirStrip) {
    ShopScreen shop;
    shop.Refresh(Cloths, Bo, Roster, Offer());
    Show(shop);
    // A frame has to pass before the bounds below are measured.
    Stage.Frames();
    const Button& first = *Stage.Inspect().FindButton("Kovalune");
    // The strip is found three parents above the button, so another wrapper in between ends the
    // test at the assertion below.
    const auto* strip = dynamic_cast<const ScrollView*>(first.Parent()->Parent()->Parent());
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->ScrollDirection(), FlexDirection::Row);
    EXPECT_FLOAT_EQ(first.PanelBounds().X, strip->PanelBounds().X + 8);
}

// Lore is declared before the page that reads it, so the page is destroyed first. The page is
// shown while still empty, and each test gives it contents with Refresh.
struct LibraryTest : PageTest {
    LibraryTest() {
        Listen(Library.OnBack, "back");
        Listen(Library.OnFestival, "festival");
        Listen(Library.OnReplayRound, "round");
        Show(Library);
    }

    LoreCatalog Lore;
    LibraryScreen Library;
};

TEST_F(LibraryTest, APageOpensWithItsVillageAndBackLeadsThroughTheList) {
    std::vector<Run::Lore::LoreEntry> pages(1);
    pages[0].RequiredVillage = "Ouidah";
    pages[0].Paragraphs = {"Il était une nuit."};
    Lore.SetAll(pages);
    Library.Refresh(Lore, Profile, 0, 20);
    EXPECT_TRUE(Shows("À découvrir : débloque Ouidah"));
    EXPECT_FALSE(Shows("Lire"));

    Profile.UnlockVillage("Ouidah");
    Library.Refresh(Lore, Profile, 0, 20);
    Stage.Tap("Lire");
    EXPECT_TRUE(Shows("Il était une nuit."));
    // The entry names no source, so the heading must not stand there alone.
    EXPECT_FALSE(Shows("Sources"));
    // Two buttons share this text: the first leads from the page to the list and raises nothing,
    // the second leaves the library.
    Stage.Tap("Retour");
    EXPECT_THAT(Heard, IsEmpty());
    EXPECT_FALSE(Shows("Il était une nuit."));
    Stage.Tap("Retour");
    EXPECT_THAT(Heard, ElementsAre("back"));
}

// A shelf's tab that is in sight is chosen where it is: the strip only moves under the finger.
TEST_F(LibraryTest, TheShelvesStayWhereTheFingerLeftThem) {
    Library.Refresh(Lore, Profile, 0, 20);
    for (const LoreCategory shelf : LoreCatalog::Shelves)
        EXPECT_EQ(Stage.Inspect().FindButton(LoreCatalog::Label(shelf))->GetStyle().Margin.Right, 12);
    // The reference is held across the tap, so choosing a shelf must keep this strip and not build
    // another.
    const ScrollView& strip = *Stage.Inspect().All<ScrollView>().at(0);
    ASSERT_EQ(strip.ScrollDirection(), FlexDirection::Row);
    Stage.Tap(LoreCatalog::Label(LoreCategory::Night));
    Stage.Frames();
    EXPECT_EQ(strip.Offset(), 0);
}

TEST_F(LibraryTest, TheFestivalDoorOpensWithTheLastPeace) {
    // One village short of peace: the count is shown, but not the way in.
    Library.Refresh(Lore, Profile, 19, 20);
    Stage.Tap(LoreCatalog::Label(LoreCategory::HowToPlay));
    Stage.Tap("Refaire");
    Stage.Tap(LoreCatalog::Label(LoreCategory::Masks));
    EXPECT_TRUE(Shows("seront en paix : 19 sur 20."));
    EXPECT_FALSE(Shows("Y aller"));

    Library.Refresh(Lore, Profile, 20, 20);
    Stage.Tap("Y aller");
    Profile.FestivalOpened = true;
    // The total has grown to 21 with only 20 at peace, yet a festival that was opened once can be
    // seen again.
    Library.Refresh(Lore, Profile, 20, 21);
    Stage.Tap("Revoir");
    EXPECT_THAT(Heard, ElementsAre("round", "festival", "festival"));
}

TEST_F(LibraryTest, EveryPageOfTheGameCanBeReadWhole) {
    Lore = LoreCatalog::Load(Tests::GameAssets());
    // Every page's village is opened first, since a locked page has no button to read it.
    for (const Run::Lore::LoreEntry& entry : Lore.All())
        Profile.UnlockVillage(entry.RequiredVillage);
    Library.Refresh(Lore, Profile, 0, 20);
    for (const LoreCategory shelf : LoreCatalog::Shelves) {
        Stage.Tap(LoreCatalog::Label(shelf));
        EXPECT_THAT(Stage.Inspect().CutTexts(), IsEmpty());
        int index = 0;
        for (const Run::Lore::LoreEntry* entry : Lore.In(shelf)) {
            // The shelf's buttons are numbered from 0 in the order of Lore.In, and the list is
            // back before the next one is tapped.
            Stage.Tap("Lire", index++);
            // The last paragraph is the one to look for: if it is there, the text was not dropped
            // partway.
            EXPECT_TRUE(Shows(entry->Paragraphs.back())) << entry->Id;
            EXPECT_THAT(Stage.Inspect().CutTexts(), IsEmpty());
            Stage.Tap("Retour aux fiches");
        }
    }
}

}

}
