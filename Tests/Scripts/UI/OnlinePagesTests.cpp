/*
 * Drives the ranks page and the settings page on a stage, with taps and typed text going in as a
 * player's would. Requests leave the pages as events, which the fixture writes into `Heard` as
 * text, so one list checks both what was raised and in what order. The tests play the game's part:
 * they change the profile, hand over answers or problems, and call Refresh or Open. The rest of
 * the checks read the texts, looks and clipboard.
 */
#include "Scripts/Run/Online/VeilleurName.h"
#include "Scripts/UI/RanksScreen.h"
#include "Scripts/UI/SettingsScreen.h"
#include "Tests/Scripts/UI/PageTest.h"

namespace Kovalune::UI {

namespace {

using Run::Online::BoardEntry;
using Run::Online::BoardResponse;
using testing::ElementsAre;
using testing::IsEmpty;
namespace VeilleurName = Run::Online::VeilleurName;

struct RanksTest : PageTest {
    RanksTest() {
        Profile.Account.Registered = true;
        Profile.Account.FriendCode = "7K2M9Q";
        Listen(Ranks.OnBoardChanged, "board");
        Listen(Ranks.OnRename, "rename");
        Listen(Ranks.OnAddFriend, "add");
        Listen(Ranks.OnRemoveFriend, "remove");
        Ranks.Open(RankedBoard::Daily, Profile);
        Show(Ranks);
    }

    /// A board of twelve on which the player has this rank.
    static BoardResponse Answer(int rank) {
        // The entry goes in twice, as the one row of the top and as the player's own standing. The
        // "(toi)" row therefore appears even for rank 0, which stands for not ranked yet.
        const BoardEntry me{rank, 340, "7K2M9Q", 0, 0, true};
        return {"jour", 12, {me}, me, {}};
    }

    RanksScreen Ranks{Stage.Host()};
};

TEST_F(RanksTest, ShowsTheStandingAndEitherTheRowsOrAStatus) {
    EXPECT_TRUE(Shows("Le classement arrive..."));
    // A rank of many digits spills from its disc, which keeps its size; the standing line still gives it whole.
    for (const auto& [rank, standing, spills] : {std::tuple{1, "1er sur 12, 340 cauris", false},
                                                 {123456, "123456e sur 12, 340 cauris", true},
                                                 {0, "Pas encore classé : veille la nuit du jour.", false}}) {
        Ranks.ShowBoard(Answer(rank));
        EXPECT_TRUE(Shows(standing) && Shows("(toi)")) << standing;
        // The match is exact: for 123456 the badge's digits are the one cut text on the page, and
        // for 1 or 0 nothing is cut.
        const std::vector<std::string> cut = spills ? std::vector{std::to_string(rank)} : std::vector<std::string>{};
        EXPECT_EQ(Stage.Inspect().CutTexts(), cut) << rank;
    }
    Ranks.ShowProblem("Panne.");
    EXPECT_TRUE(Shows("Panne.") && !Shows("(toi)"));
    Ranks.ShowBoard({});
    EXPECT_TRUE(Shows("la première place t'attend") && !Shows("Panne."));

    // The daily board is open already, so this tap must raise nothing; the single "board" comes
    // from the next one.
    Stage.Tap("Nuit du jour");
    Stage.Tap("Sept nuits");
    EXPECT_THAT(Heard, ElementsAre("board"));
    EXPECT_EQ(Ranks.Board(), RankedBoard::Weekly);
}

// Every rank stands on a disc 64 across: the podium's filled, the others ringed. The player's own row is tinted.
TEST_F(RanksTest, RanksStandOnDiscsAndThePlayersRowIsTinted) {
    // The player's rank 4 comes first and 1, 2, 3, 0 are appended after it, so a row has to be
    // found by its code, not by its place.
    BoardResponse answer = Answer(4);
    for (const int rank : {1, 2, 3, 0})
        answer.Top.push_back({rank, 100, fmt::format("R{0}R{0}R{0}", rank), 0, 0, false});
    Ranks.ShowBoard(answer);
    Stage.Frames();

    const std::vector<Label*> labels = Stage.Inspect().All<Label>();
    // Matching the code alone could catch a label outside the board, so a row's text must also
    // hold the " · " separator and have a parent with exactly three children.
    const auto rowOf = [&](std::string_view code) -> Element& {
        const auto found = std::ranges::find_if(labels, [&](const Label* label) {
            return label->Text().find(code) != std::string::npos && label->Text().find(" · ") != std::string::npos &&
                   label->Parent() != nullptr && label->Parent()->Children().size() == 3;
        });
        return *(*found)->Parent();
    };
    const Engine::Color ring = UiKit::WithAlpha(Palette::Straw, 0.5f);
    for (const auto& [code, fill, digits, border] : {std::tuple{"R1R1", Palette::ClothYellow, Palette::Night, 0.0f},
                                                     {"R2R2", Palette::Straw, Palette::Night, 0.0f},
                                                     {"R3R3", Palette::Wall, Palette::Night, 0.0f},
                                                     {"7K2M", UiKit::Transparent, Palette::Straw, 2.0f},
                                                     {"R0R0", UiKit::Transparent, Palette::Straw, 2.0f}}) {
        const auto& badge = static_cast<const Label&>(*rowOf(code).Children().front());
        EXPECT_EQ(badge.Bounds().Size(), Engine::Vec2(64, 64)) << code;
        EXPECT_EQ(badge.CornerRadii(), Engine::Vec2(32, 32)) << code;
        EXPECT_EQ(badge.GetLook().Background, fill) << code;
        EXPECT_EQ(badge.GetTextLook().Fill, digits) << code;
        EXPECT_EQ(badge.GetStyle().Border, border) << code;
        EXPECT_EQ(badge.GetLook().BorderColor, ring) << code;
    }
    EXPECT_EQ(rowOf("7K2M").GetLook().Background, UiKit::WithAlpha(Palette::Trance, 0.18f));
    EXPECT_EQ(rowOf("R1R1").GetLook().Background, UiKit::WithAlpha(Palette::Shadow, 0.85f));
}

TEST_F(RanksTest, TheNameEditorWrapsAndOutlivesAnAnswer) {
    Stage.Tap("Changer");
    Stage.Tap(">");
    // Cancelling must drop the step just made: the editor reopens at 0, where one "<" wraps to 39.
    // Had the step to 1 been kept, the same tap would give 0.
    Stage.Tap("Annuler");
    Stage.Tap("Changer");
    Stage.Tap("<");
    // An answer arriving in mid-edit must neither close the editor nor reset the first choice,
    // still reported as 39.
    Ranks.ShowBoard(Answer(2));
    Stage.Tap("<", 1);
    EXPECT_NE(Stage.Inspect().FindLabel(VeilleurName::Titles.back()), nullptr);
    Stage.Tap("Garder ce nom");

    // No refresh follows, yet the editor must see the change: the second part now has 41 choices
    // instead of 40 and wraps from 0 to 40. The first rename was never written to the profile, so
    // the first part starts at 0 again.
    Profile.FestivalOpened = true;
    Stage.Tap("Changer");
    Stage.Tap("<", 1);
    Stage.Tap("Garder ce nom");
    EXPECT_THAT(Heard, ElementsAre("rename 39 39", "rename 0 40"));
}

TEST_F(RanksTest, FriendsAreFollowedNamedAndDropped) {
    Profile.Friends = {"AAAAAA", "BBBBBB"};
    // The screen only raises the request; the friend leaves the list because this handler changes
    // the profile and refreshes.
    Ranks.OnRemoveFriend.Subscribe(Ranks, [&](std::string_view code) {
        Profile.RemoveFriend(code);
        Ranks.Refresh();
    });
    Stage.Tap("Mes amis");
    Stage.Tap("Copier");
    EXPECT_EQ(Stage.Host().Clipboard(), "7K2M9Q");
    // The field keeps the first eight characters, so the event carries "abc-def-", with dashes and
    // case as typed.
    Type("abc-def-ghi");
    Stage.Tap("Suivre");

    Ranks.ShowFriendProblem("Déjà suivi.");
    Ranks.ShowBoard({"jour", 12, {}, {}, {{4, 90, "BBBBBB", 3, 5, false}}});
    EXPECT_TRUE(Shows("Déjà suivi."));
    EXPECT_TRUE(Shows("AAAAAA, pas encore classé"));
    EXPECT_TRUE(Shows(VeilleurName::Compose(3, 5) + " (BBBBBB)"));
    Stage.Tap("Retirer");
    EXPECT_FALSE(Shows("Déjà suivi.") || Shows("AAAAAA"));
    EXPECT_THAT(Heard, ElementsAre("add abc-def-", "remove AAAAAA"));

    Profile.Account.Registered = false;
    Ranks.Open(RankedBoard::Weekly, Profile);
    EXPECT_TRUE(Shows("Ton code d'ami arrive") && !Shows("Copier"));
}

using SettingsTest = PageTest;

TEST_F(SettingsTest, OnlyThePlayersChangesAreRaised) {
    SettingsScreen settings(Stage.Host(), true);
    Listen(settings.OnMusicChanged, "music");
    Listen(settings.OnSfxChanged, "effects");
    Listen(settings.OnVibrationChanged, "vibration");
    Listen(settings.OnBeatRingChanged, "ring");
    Listen(settings.OnRecordClipsChanged, "clips");
    Listen(settings.OnShareStatsChanged, "reports");
    // These two start off while vibration and clips start on, so the taps below test both
    // directions. The listeners are already attached, so a control that raised its event when
    // merely set by Refresh would show in `Heard`.
    Profile.Settings.BeatRing = Profile.Settings.ShareStats = false;
    settings.Refresh(Profile, "", true);
    Show(settings);
    EXPECT_THAT(Heard, IsEmpty());
    EXPECT_THAT(Stage.Inspect().CutTexts(), IsEmpty());

    const std::vector<Slider*> sliders = Stage.Inspect().All<Slider>();
    EXPECT_EQ(sliders.at(1)->Value(), Profile.Settings.SfxVolume);
    // Both taps land 5 beyond the ends of their tracks and must clamp, to 0 and to 1.
    Stage.Tap(sliders.at(0)->PointOf(0) - Engine::Vec2(5, 0));
    Stage.Tap(sliders.at(1)->PointOf(1) + Engine::Vec2(5, 0));
    for (Toggle* toggle : Stage.Inspect().All<Toggle>())
        Stage.Tap(*toggle);
    EXPECT_THAT(Heard,
                ElementsAre("music 0", "effects 1", "vibration false", "ring true", "clips false", "reports true"));
}

TEST_F(SettingsTest, TheRecoveryCodeShowsOnlyOnDemand) {
    SettingsScreen settings(Stage.Host(), false);
    Listen(settings.OnRecoverRequested, "recover");
    settings.Refresh(Profile, "", false);
    Show(settings);
    EXPECT_FALSE(Shows("Filmer") || Shows("Confidentialité"));
    EXPECT_FALSE(Stage.Inspect().FindButton("Copier")->IsEnabled());
    // This text must not reach the final request, while "kept", typed once the code is known, must
    // survive a Refresh that brings the same code.
    Type("lost");

    // The sixteen characters are shown and copied as four groups of four, joined by dashes.
    Profile.Account.RecoveryCode = "7K2M9QXD4444WWWW";
    settings.Refresh(Profile, "", false);
    Stage.Tap("Afficher mon code");
    EXPECT_TRUE(Shows("7K2M-9QXD-4444-WWWW") && Shows("Cacher mon code"));
    Stage.Tap("Copier");
    EXPECT_EQ(Stage.Host().Clipboard(), "7K2M-9QXD-4444-WWWW");

    Type("kept");
    settings.Refresh(Profile, "", false);
    EXPECT_FALSE(Shows("7K2M"));
    Stage.Tap("Reprendre");
    EXPECT_THAT(Heard, ElementsAre("recover kept"));
}

}

}
