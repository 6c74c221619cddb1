/*
 * Checks the small text helpers of the online features: comparing versions, handling recovery
 * codes, building signed names and page addresses, and reading server times. They are called
 * directly with plain values, without a stage. Most cases are malformed or borderline input, where
 * the helper must fall back, wrap round or refuse.
 */
#include "Scripts/Run/Online/AppVersion.h"
#include "Scripts/Run/Online/RecoveryCode.h"
#include "Scripts/Run/Online/ServerTime.h"
#include "Scripts/Run/Online/SitePages.h"
#include "Scripts/Run/Online/VeilleurName.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>

using namespace Kovalune::Run::Online;
using namespace std::chrono;

namespace {

TEST(AppVersion, ComparesThreeNumbers) {
    // Parts are compared as numbers, so 10 beats 9. Missing parts count as 0, as do those that are
    // unreadable or too large, and a fourth part is ignored: "1.2beta" equals "1.0".
    const std::tuple<const char*, const char*, int> cases[] = {
        {"1.10.0", "1.9.9", 1}, {"1.2", "1.2.0", 0},   {"1.2.3.9", "1.2.3", 0},       {" 2.0 ", "1.9", 1},
        {"2.x.1", "2.0.1", 0},  {"1.2beta", "1.0", 0}, {"1.99999999999", "1.0.0", 0}, {"1. +3", "1.-4", 1}};
    for (const auto& [a, b, order] : cases) {
        EXPECT_EQ(AppVersion::Compare(a, b), order) << a;
        EXPECT_EQ(AppVersion::Compare(b, a), -order) << a;
        EXPECT_EQ(AppVersion::IsNewer(a, b), order > 0) << a;
    }
    EXPECT_FALSE(AppVersion::IsNewer(" ", "-1"));
}

TEST(RecoveryCode, UsesTheWholeAlphabetAndSurvivesBeingCopiedByHand) {
    std::set<char> signs;
    for (int i = 0; i < 200; ++i) {
        const std::string code = RecoveryCode::Generate();
        ASSERT_TRUE(RecoveryCode::IsValid(code, RecoveryCode::Length));
        ASSERT_EQ(RecoveryCode::Normalize(RecoveryCode::Format(code)), code);
        signs.insert(code.begin(), code.end());
    }
    EXPECT_EQ(signs.size(), 32u);
    // Letters easily mistaken for digits are mapped, i and l to 1 and o to 0; spaces, tabs and
    // dashes are dropped and the rest is put in capitals.
    EXPECT_EQ(RecoveryCode::Normalize(" il-o\t7kz"), "1107KZ");
    EXPECT_EQ(RecoveryCode::Format("1107KZ"), "1107-KZ");
    // Too short, a sign outside the alphabet, a letter that makes up six bytes in UTF-8, and lower
    // case, which has to go through Normalize first.
    for (const char* refused : {"1107K", "1107KU", "1107É", "1107kz"})
        EXPECT_FALSE(RecoveryCode::IsValid(refused, RecoveryCode::FriendLength)) << refused;
}

TEST(VeilleurName, ReadsAnyIndices) {
    EXPECT_EQ(VeilleurName::Signed(39, VeilleurName::FestivalPlace, "7K2M9Q"), "Tamarin des vingt villages · 7K2M");
    // Three signs are too few for the suffix, so the name stands alone.
    EXPECT_EQ(VeilleurName::Signed(40, -1, "7K2"), "Veilleur de minuit");
    EXPECT_EQ(VeilleurName::Step(0, -1, VeilleurName::OpenPlaces(false)), 39);
    EXPECT_EQ(VeilleurName::Step(39, 1, VeilleurName::OpenPlaces(true)), 40);
    // INT_MAX leaves 7 when divided by 40, and one step on is 8; the addition must not overflow.
    EXPECT_EQ(VeilleurName::Step(INT_MAX, 1, 40), 8);
}

TEST(SitePages, TheRootIsAWebPage) {
    EXPECT_EQ(SitePages::Root(" HTTP://a.example// ", "https://b.example"), "HTTP://a.example//");
    EXPECT_EQ(SitePages::Root("ftp://a.example", "https://b.example"), "https://b.example");
    // A download is not a web page, whatever the case of its ending or the space after it.
    EXPECT_EQ(SitePages::Root("", "https://b.example/jeu.APK "), "");
    EXPECT_EQ(SitePages::Root("", "file:///etc/hostname"), "");
    // Root keeps trailing slashes, but Page removes them before it adds the file name.
    EXPECT_EQ(SitePages::Page("http://a.example//", SitePages::Privacy), "http://a.example/confidentialite.html");
    EXPECT_EQ(SitePages::Page("", SitePages::Privacy), "");
}

TEST(ServerTime, IsUtcUnlessItSaysOtherwise) {
    // The offset is subtracted, 00:34:05 - 01:30 = 23:04:05 on the day before, and the fraction of
    // a second is dropped.
    for (const char* text : {"2025-03-07T23:04:05Z", "2025-03-07 23:04:05", "2025-03-08T00:34:05.25+01:30"})
        EXPECT_EQ(ParseServerTime(text), sys_days(2025y / 3 / 7) + 23h + 4min + 5s) << text;
    // Dates and hours that do not exist are refused instead of being carried over, and so is text
    // after a valid time.
    for (const char* text : {"", "hier", "2025-02-30T10:00:00Z", "2025-03-07T25:00:00", "2025-03-07T10:00:00 ou 11"})
        EXPECT_EQ(ParseServerTime(text), std::nullopt) << text;
}

}
