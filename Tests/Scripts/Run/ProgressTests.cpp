/*
 * Checks the player's lasting progress: purse, opened nights, weekly and daily records, friends,
 * saved seasons, owned guardians and the game's catalogues. Most tests build a profile or season
 * by hand, apply a few operations in order and compare the whole state, so later expectations rest
 * on earlier calls. The calendar tests pin exact board keys, villages and rules to dates. The last
 * test loads the real asset files and checks that their entries agree with one another.
 */
#include "Scripts/Run/Bo/BoCatalog.h"
#include "Scripts/Run/Bo/BoLoadout.h"
#include "Scripts/Run/Cosmetics/CosmeticCatalog.h"
#include "Scripts/Run/Guardians/GuardianCollection.h"
#include "Scripts/Run/Lore/LoreCatalog.h"
#include "Scripts/Run/Progress/Calendars.h"
#include "Scripts/Run/Progress/Season.h"
#include "Scripts/Village/VillageDefinition.h"
#include "Tests/Support/Stage.h"

#include <gmock/gmock.h>

#include <climits>

using namespace Kovalune;
using namespace Kovalune::Run;
using namespace Kovalune::Run::Guardians;
using namespace Kovalune::Run::Progress;
using namespace std::chrono;
using namespace testing;

namespace {

TEST(Profile, CowriesNeitherOverflowNorAreOverspent) {
    PlayerProfile profile{.Cowries = 10};
    // Negative amounts are ignored when earned and refused when spent; otherwise earning -5 would
    // take cowries away.
    profile.Earn(-5);
    EXPECT_FALSE(profile.TrySpend(-1));
    EXPECT_FALSE(profile.TrySpend(11));
    EXPECT_TRUE(profile.TrySpend(10));
    EXPECT_TRUE(profile.TrySpend(0));
    profile.Earn(INT_MAX);
    // The sum stays at INT_MAX instead of wrapping to a negative purse.
    profile.Earn(1);
    EXPECT_EQ(profile.Cowries, INT_MAX);
}

TEST(Profile, NightsOpenOneByOneUntilThePeace) {
    PlayerProfile profile;
    // A village without any record opens at night 1, even when it is said to have 0 nights.
    EXPECT_EQ(profile.NextNightIn("Allada", 0), 1);
    // The rows are played in order on one profile. Surviving night 3 opens night 4 although night
    // 2 was skipped, replaying an old night brings no milestone, and nothing opens beyond night
    // 10, not even for INT_MAX.
    const struct {
        int Night;
        bool Survived;
        NightMilestone Milestone;
        int Next;
    } nights[] = {{1, false, NightMilestone::None, 1},
                  {3, true, NightMilestone::NightOpened, 4},
                  {3, true, NightMilestone::None, 4},
                  {2, true, NightMilestone::None, 4},
                  {10, true, NightMilestone::VillageCompleted, 10},
                  {INT_MAX, true, NightMilestone::None, 10}};
    for (const auto& night : nights) {
        SCOPED_TRACE(night.Night);
        EXPECT_EQ(profile.RecordNight("Ouidah", night.Night, night.Survived, 10), night.Milestone);
        EXPECT_EQ(profile.NextNightIn("Ouidah", 10), night.Next);
        EXPECT_TRUE(profile.ProgressOf("Ouidah").IsNightOpen(night.Next, 10));
        EXPECT_FALSE(profile.ProgressOf("Ouidah").IsNightOpen(night.Next + 1, 10));
        EXPECT_EQ(profile.LastVillage, "Ouidah");
    }
    // All rows but the first were survived, and replays count too.
    EXPECT_EQ(profile.TotalNightsSurvived, 5);

    // A season in progress decides the next night for its own village and leaves the others alone.
    profile.KeepSeason({.Village = "Allada", .Night = 7});
    EXPECT_EQ(profile.NextNightIn("Allada", 10), 7);
    EXPECT_EQ(profile.NextNightIn("Ouidah", 10), 10);
}

TEST(Profile, OfferingsArePaidOnceAWeekAndRecordsKeepTheirBest) {
    PlayerProfile profile;
    EXPECT_EQ(profile.RecordWeekly("W1", 5, 50'000, WeeklyNights::Rewards), 350);
    // A weaker attempt in the same week pays nothing and keeps the best score. Going on to seven
    // nights pays the further 600, and a new key starts afresh: 350 + 0 + 600 + 100 = 1050.
    EXPECT_EQ(profile.RecordWeekly("W1", 4, 40'000, WeeklyNights::Rewards), 0);
    EXPECT_EQ(profile.WeeklyBest("W1"), 50'000);
    EXPECT_EQ(profile.RecordWeekly("W1", 7, 70'000, WeeklyNights::Rewards), 600);
    EXPECT_EQ(profile.WeeklyBest("W2"), 0);
    EXPECT_EQ(profile.RecordWeekly("W2", 3, 30'000, WeeklyNights::Rewards), 100);
    EXPECT_EQ(profile.WeeklyBest("W2"), 30'000);
    EXPECT_EQ(profile.Cowries, 1050);

    profile.RecordDaily("D1", 80);
    profile.RecordDaily("D2", 20);
    // The day and its score are replaced, while the best of 80 survives the weaker second day.
    EXPECT_EQ(profile.Daily, (DailyRecord{"D2", 20, 80}));
}

TEST(Profile, FriendsAreOthersAndAtMostFifty) {
    PlayerProfile profile{.Account = {.FriendCode = "MINE"}};
    // Codes are compared by exact case: "mine" is not the player's own "MINE". The second attempt
    // below fails because it is already a friend.
    EXPECT_TRUE(profile.AddFriend("mine"));
    for (const char* refused : {"", "MINE", "mine"})
        EXPECT_FALSE(profile.AddFriend(refused)) << refused;
    // With "mine" already there, 2 to 50 add 49 more and fill the list at 50, so 51 is refused
    // until somebody is removed.
    for (int i = 2; i <= 51; ++i)
        EXPECT_EQ(profile.AddFriend(std::to_string(i)), i <= 50);
    EXPECT_TRUE(profile.RemoveFriend("7"));
    EXPECT_FALSE(profile.RemoveFriend("7"));
    EXPECT_TRUE(profile.AddFriend("51"));
}

TEST(Profile, TheSupportCodeIsEightSignsOfThePlayerId) {
    EXPECT_EQ(PlayerProfile{.PlayerId = "0a1b-2c3d-4e"}.SupportCode(), "0A1B2C3D");
    // Without the dashes only seven signs are left, one too few for a code.
    EXPECT_EQ(PlayerProfile{.PlayerId = "0a1b-2c3-"}.SupportCode(), "?");
}

TEST(Season, EachKindHasItsLastNightAndEachNightItsSeeds) {
    const Village::VillageDefinition village{.NightsToComplete = 12};
    // A village season takes its length from the village, whereas the weekly one below has 7
    // nights whatever the village says.
    EXPECT_EQ(Season(village, 4, 0, SeasonKind::Village).FinalNight(), 12);
    EXPECT_TRUE(Season(village, 5, 0, SeasonKind::Daily).IsFinalNight());

    Season season(village, 0, 202510, SeasonKind::Weekly);
    season.Advance();
    season.Advance();
    EXPECT_EQ(season.FinalNight(), 7);
    EXPECT_FALSE(season.IsFinalNight());
    // Exact values, so that any change in how the seeds are derived from the season's seed and
    // night shows up here.
    EXPECT_EQ(season.NightSeed(), 216003);
    EXPECT_EQ(season.DraftSeed(), 625393490);
}

TEST(Season, ComesBackAsItWasSavedWithTheTalismansStillKnown) {
    const Village::VillageDefinition village;
    Bo::BoCatalog catalog;
    catalog.SetAll(
        {{.Id = "forge", .Effect = Bo::BoEffect::GouForge}, {.Id = "fa", .Effect = Bo::BoEffect::FaDestiny}});
    const auto find = [&](std::string_view id) { return catalog.Find(id); };

    // "gone" is not in the catalogue and the second "fa" is a duplicate; both are dropped on
    // restoring and the rest keeps its order.
    SavedSeason save{village.FrenchName, 2, 4, -9, {"fa", "gone", "forge", "fa"}, true, true, INT_MAX - 1, 6, 2};
    Season season = Season::Restore(save, village, find);
    save.Bo = {"fa", "forge"};
    EXPECT_EQ(season.ToSave(), save);
    EXPECT_EQ(season.Loadout(), (Bo::BoLoadout{Bo::BoEffect::GouForge, Bo::BoEffect::FaDestiny}));

    // Choosing nothing still settles the pending choice and adds no talisman.
    season.Pick(nullptr);
    EXPECT_FALSE(season.AwaitingBo());
    // INT_MAX - 1 + 50 stays at INT_MAX. Both nights add their last argument, 6 + 3 + 1 = 10, but
    // only the survived one raises the final count from 2 to 3.
    season.RecordNight(true, 50, 3);
    season.RecordNight(false, 50, 1);
    season.Advance();
    EXPECT_EQ(season.ToSave(), (SavedSeason{village.FrenchName, 2, 5, -9, save.Bo, true, true, INT_MAX, 10, 3}));
    EXPECT_EQ(Season::Restore({.Night = -4}, village, find).Night(), 1);
}

// Players on other devices and other versions share these boards: none of these values may ever change.
TEST(Calendars, ADateDecidesItsBoardsVillagesAndRule) {
    // The last two rows sit where the ISO week-year differs from the calendar year: 30 December
    // 2024 belongs to week 1 of 2025, and 1 January 2021 to week 53 of 2020. Reset is the Monday
    // after.
    const struct {
        year_month_day Day;
        const char* DailyBoard;
        int DailyVillage;
        const char* WeeklyBoard;
        int WeeklyVillage;
        const char* Rule;
        year_month_day Reset;
    } cases[] = {
        {2025y / 3 / 7, "jour:2025-03-07", 16, "semaine:2025-W10", 4, "pas-lourds", 2025y / 3 / 10},
        {2024y / 12 / 30, "jour:2024-12-30", 11, "semaine:2025-W01", 8, "harmattan", 2025y / 1 / 6},
        {2021y / 1 / 1, "jour:2021-01-01", 15, "semaine:2020-W53", 9, "eclair", 2021y / 1 / 4},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.DailyBoard);
        const Core::LocalTime midnight = local_days(test.Day);
        const Core::LocalTime reset = local_days(test.Reset);
        // The first and the last microsecond of the local day must give the same board.
        for (const Core::LocalTime date : {midnight, midnight + 24h - 1us}) {
            EXPECT_EQ(DailyNight::BoardKey(date), test.DailyBoard);
            EXPECT_EQ(DailyNight::VillageIndex(date, 20), test.DailyVillage);
        }
        // The same for the week, from its Monday at midnight to the last microsecond before the
        // reset.
        for (const Core::LocalTime date : {reset - weeks(1), midnight, reset - 1us}) {
            EXPECT_EQ(WeeklyNights::BoardKey(date), test.WeeklyBoard);
            EXPECT_EQ(WeeklyNights::VillageIndex(date, 20), test.WeeklyVillage);
            EXPECT_EQ(WeeklyNights::Rule(date).Id, test.Rule);
            EXPECT_EQ(WeeklyNights::NextReset(date), reset);
        }
    }
    EXPECT_THROW(DailyNight::VillageIndex({}, 0), std::out_of_range);
}

TEST(Calendars, NightsHeldOutweighAnyCowries) {
    EXPECT_EQ(WeeklyNights::Score(5, 1234), 51234);
    // A score is nights x 10000 + cowries. Nights are capped at 7 and cowries at 9999, so 9 and
    // 20000 give 79999 and no purse can make up for a night. Negative values count as 0.
    EXPECT_EQ(WeeklyNights::Score(9, 20000), 79999);
    EXPECT_EQ(WeeklyNights::Score(-1, -5), 0);
    EXPECT_EQ(WeeklyNights::NightsIn(59999), 5);
    EXPECT_EQ(WeeklyNights::NightsIn(-30000), 0);
}

struct Brotherhood : Test {
    Brotherhood() {
        // "sold" also names a village, yet peace there must not give it away: it has to be bought.
        Roster.SetAll({{.Id = "sold", .Unlock = GuardianUnlock::Cowries, .UnlockVillage = "Savè", .CowriePrice = 300},
                       {.Id = "free"},
                       {.Id = "of-save", .Unlock = GuardianUnlock::VillagePeace, .UnlockVillage = "Savè"},
                       {.Id = "of-nikki", .Unlock = GuardianUnlock::VillagePeace, .UnlockVillage = "Nikki"}});
    }

    GuardianRoster Roster;
};

TEST_F(Brotherhood, AProfileGetsWhatItHasEarnedAndPlaysWhatItOwns) {
    // Savè is at peace and Nikki is not. "retired" is owned but no longer in the roster.
    PlayerProfile profile{.Villages = {{"Savè", 10, true}, {"Nikki", 9, false}}, .OwnedGuardians = {"retired"}};
    // A selection that is not owned, or not in the roster, falls back to the free guardian.
    for (const auto& [selected, played] : {std::pair{"retired", "free"}, {"sold", "free"}, {"of-save", "of-save"}}) {
        profile.SelectedGuardian = selected;
        GuardianCollection::Sync(profile, Roster);
        EXPECT_EQ(profile.SelectedGuardian, played);
        EXPECT_EQ(GuardianCollection::Selected(profile, Roster), Roster.Find(played));
    }
    // Three syncs add each earned guardian once, and the retired one is kept.
    EXPECT_THAT(profile.OwnedGuardians, ElementsAre("retired", "free", "of-save"));
    EXPECT_THAT(GuardianCollection::WelcomeRewards(profile, Roster, "Nikki"), ElementsAre(Roster.Find("of-nikki")));
    // The first call has already added the guardian to the profile, so a second welcome gives
    // nothing.
    EXPECT_THAT(GuardianCollection::WelcomeRewards(profile, Roster, "Nikki"), IsEmpty());
}

TEST_F(Brotherhood, ARefusedPurchaseCostsNothing) {
    const PlayerProfile before{.Cowries = 300, .OwnedGuardians = {"owned"}};
    PlayerProfile profile = before;
    // One refusal for each reason: one cowrie short, a negative price, already owned, and no id.
    for (const auto& [id, price] : {std::pair{"dear", 301}, {"odd", -1}, {"owned", 1}, {"", 1}})
        EXPECT_FALSE(GuardianCollection::TryBuyWithCowries(
            profile, {.Id = id, .Unlock = GuardianUnlock::Cowries, .CowriePrice = price}));
    EXPECT_FALSE(GuardianCollection::TryBuyWithCowries(profile, *Roster.Find("of-save")));
    EXPECT_EQ(profile, before);

    EXPECT_TRUE(GuardianCollection::TryBuyWithCowries(profile, *Roster.Find("sold")));
    // The price of 300 empties the purse, and the new guardian is selected at once.
    EXPECT_EQ(profile, (PlayerProfile{.OwnedGuardians = {"owned", "sold"}, .SelectedGuardian = "sold"}));
}

TEST(Catalogues, TheGamesOwnLoadWithTheirPictures) {
    const auto roster = Tests::GameAssets().Load<GuardianRoster>("Guardians.json");
    EXPECT_EQ(roster.All().size(), 9u);
    EXPECT_THAT(roster.FreeIds(), ElementsAre(roster.Default()->Id));
    for (const GuardianCharacter& guardian : roster.All()) {
        EXPECT_TRUE(guardian.Preview() && guardian.Pile) << guardian.Id;
        // Both sides are truth values, so this reads "if and only if": the default guardian has
        // neutral traits and every other one has some. The address comparison works because the
        // loop refers to the roster's own entries.
        EXPECT_EQ(guardian.Traits == Guardian::GuardianTraits::Neutral, &guardian == roster.Default()) << guardian.Id;
    }

    const auto cloths = Tests::GameAssets().Load<Cosmetics::CosmeticCatalog>("Cloths.json");
    EXPECT_EQ(cloths.All().size(), 8u);
    EXPECT_THAT(cloths.DefaultOwned(), ElementsAre(cloths.Default()->Id));
    // Find must return this very entry, which fails if an earlier cloth has the same id.
    for (const Cosmetics::CosmeticDefinition& cloth : cloths.All())
        EXPECT_TRUE(cloth.Cap && cloths.Find(cloth.Id) == &cloth) << cloth.Id;

    const auto lore = Lore::LoreCatalog::Load(Tests::GameAssets());
    for (const Lore::LoreCategory shelf : Lore::LoreCatalog::Shelves)
        EXPECT_GE(lore.In(shelf).size(), 3u) << Lore::LoreCatalog::Label(shelf);
}

}
