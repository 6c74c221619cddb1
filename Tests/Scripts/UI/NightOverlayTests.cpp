/*
 * Plays nights and the practice round underneath the HUD, the tip and the coach, and reads what
 * these three overlays show. The fixture is the test and the night's stage in one, so tests move
 * time, touch the screen and change the night directly. A callback on the panel's root ticks the
 * overlays each frame, and the inspector then finds their texts and elements. The drawn finger is
 * followed from the panel into the world, or the guardian the other way, to compare their places.
 */
#include "Engine/Graphics/Camera.h"
#include "Engine/UI/Inspector.h"
#include "Scripts/Run/Training/FirstRoundStage.h"
#include "Scripts/Run/Training/NightTips.h"
#include "Scripts/UI/FingerHint.h"
#include "Scripts/UI/HudView.h"
#include "Scripts/UI/NightTipView.h"
#include "Scripts/UI/ProgressBand.h"
#include "Scripts/UI/RoundCoach.h"
#include "Tests/Support/Night/NightStage.h"

#include <gmock/gmock.h>

namespace Kovalune::UI {
namespace {

using Engine::Vec2;
using Guardian::SpinTiming;
using Run::AnnouncementTone;
using Run::Training::FirstRoundStage;
using testing::ElementsAre;
using testing::IsSupersetOf;

/// The three overlays over a night, ticked every frame as the game does.
class NightOverlay : public testing::Test, public Tests::NightStage {
protected:
    NightOverlay() {
        Hud.AttachTo(Interface.Root());
        Tip.AttachTo(Interface.Root());
        Coach.AttachTo(Interface.Root());
        // An interval of 0 runs this on every frame. The tip ticks last, so the HUD hears whether
        // it was still up after the frame before.
        Interface.Root().Every(0, [this] {
            Hud.Tick(Tip.IsShown());
            Coach.Tick();
            Tip.Tick();
        });
        Hud.Show();
    }

    void BeginPractice() {
        // Replaces the whole table, so that the owl is the only enemy it can give.
        Definition.SpawnTable = {{Enemy("OwlShadow"), 1, 1}};
        Lesson.Begin(Rig.Director, Definition);
        Coach.Show();
    }

    // The touch does not rest on the target but circles it at a distance of 0.6. It lifts whenever
    // the lesson has no target, and the result is false if the text never comes.
    bool FollowCoachUntil(std::string_view text) {
        return Until([&] {
            if (const auto target = Lesson.Target())
                Touch(*target + 0.6f * Engine::Direction(4 * Scene().Time().Now()));
            else
                Lift();
            return Reader.Shows(text);
        });
    }

    /// Where the drawn finger is in the world, while it shows.
    std::optional<Vec2> Fingertip() {
        const auto hands = Reader.All<FingerHint>();
        if (hands.empty())
            return std::nullopt;
        // The tip goes from the hint's own space to the panel, then to the screen, then through
        // the camera into the world.
        return Lens.ScreenToWorld(Interface.ToScreen(hands.front()->ToPanel().Point(FingerHint::Tip)));
    }

    bool FingerComesTo(Vec2 point) {
        return Until([&] { return Fingertip() && glm::distance(*Fingertip(), point) < 0.05f; }, 4);
    }

    /// Whether each cord's dot is filled.
    std::vector<bool> Cords() {
        // A dot is known by its red border alone, so another element with that border would be
        // counted as a cord.
        std::vector<bool> dots;
        for (const Element* element : Reader.All<Element>())
            if (element->GetLook().BorderColor == Palette::ClothRed)
                dots.push_back(element->GetLook().Background == Palette::ClothRed);
        return dots;
    }

    // Each member is built from ones above it or from the stage, a base class that is ready first:
    // the reader needs the panel, and the coach the lesson and the camera.
    Panel& Interface = Scene().System<Panel>();
    Inspector Reader{Interface};
    Engine::Camera& Lens = *Camera.Find<Engine::Camera>();
    Run::NightAnnouncer& Announcer = Scene().Create("Annonces").Add<Run::NightAnnouncer>();
    FirstRoundStage& Lesson = Scene().Create("Ronde").Add<FirstRoundStage>();
    HudView Hud{Rig.Director, Announcer};
    NightTipView Tip{Scene().Time()};
    RoundCoach Coach{Lesson, Rig.Director, Lens};
};

TEST_F(NightOverlay, TheHudReadsTheNight) {
    Frames(); // before there is any village
    // After the first frame a little under 65.5 seconds are left, and the clock rounds them up to
    // 66, hence 1:06. With nothing added per night, the third is as long as the first.
    Definition.NightSeconds = 65.5f;
    Definition.SecondsPerNight = 0;
    Begin({Run::Bo::BoEffect::SakpataEarth}, 3);
    Frames();
    EXPECT_THAT(Reader.Texts(), ElementsAre("II", "7/7", "1:06", "Kutɔnu, nuit 3"));
    EXPECT_THAT(Cords(), ElementsAre(true, true, true));

    Dash(Plaza(), {0, 1}, SpinTiming::Perfect);
    House(0).Take();
    // A flickering lamp does not count as lit: with the house just taken, that makes two fewer
    // than 7.
    House(1).Lamp().Flicker(0.1f);
    Rig.Cords.Reset(0);
    Rig.Cords.TryHit();
    Frames();
    EXPECT_THAT(Reader.Texts(), IsSupersetOf({"5/7", "Tours parfaits : 1"}));
    EXPECT_THAT(Cords(), ElementsAre(true, true, false));

    Tip.Show(Run::Training::NightTips::AgainstThief);
    Frames();
    EXPECT_FALSE(Reader.Shows("Tours parfaits"));
    // Walks down the middle of the screen in steps of 10: even with the tip up, the overlays must
    // let the player's touches through to the night.
    for (float y = 5; y < Host().ScreenSize().y; y += 10)
        EXPECT_FALSE(Interface.TakesTouchAt({Host().ScreenSize().x / 2, y})) << y;
    EXPECT_TRUE(Reader.ReachButton("II"));
}

TEST_F(NightOverlay, AnnouncementsTakeTurnsThroughAPauseWhileATipWaits) {
    Begin();
    // Announced before the HUD is shown again, which must forget it: it may not delay the four
    // that follow.
    Announcer.Announce("Oubliée", AnnouncementTone::Info);
    Hud.Show();
    Tip.Show(Run::Training::NightTips::AgainstThief);
    // Game time stands still from here. The announcements must go on by turns all the same, while
    // the tip waits.
    Scene().Time().SetScale(0);
    for (const char* text : {"Première", "Deuxième", "Troisième", "Quatrième", "De trop"})
        Announcer.Announce(text, AnnouncementTone::Danger);

    // One second in, so that each look below falls inside a message's turn and not on the change
    // between two.
    Seconds(1);
    for (const char* text : {"Première", "Deuxième", "Troisième", "Quatrième"}) {
        EXPECT_TRUE(Reader.Shows(text)) << text;
        Seconds(HudView::ToastSeconds);
    }
    EXPECT_FALSE(Reader.Shows("De trop") || Reader.Shows("Quatrième"));

    Scene().Time().SetScale(1);
    // The pause has used up none of the tip's time: it is still there after 6.9 seconds of play
    // and gone after 7.4.
    Seconds(6.9);
    EXPECT_TRUE(Tip.IsShown());
    Seconds(0.5);
    EXPECT_FALSE(Reader.Shows("Le voleur"));
}

TEST_F(NightOverlay, TheCoachTalksThePlayerThroughThePractice) {
    BeginPractice();
    Frames();
    EXPECT_THAT(Reader.Texts(), ElementsAre("II", "7/7", "Kutɔnu, première ronde", "La première ronde",
                                            "Cinq gestes, et tu sauras veiller.", "Passer"));
    for (const char* text : {"Glisse ton doigt, 1 sur 2", "Glisse ton doigt, 2 sur 2", "Il te suit",
                             "Une lampe vacille", "La lampe est sauvée", "Un azé approche", "Le tour parfait, 1 sur 2"})
        ASSERT_TRUE(FollowCoachUntil(text)) << text;

    // A flick off the beat earns a remark and no progress. After 2.3 seconds the instruction is
    // back in its place.
    Flick({1, 0}, SpinTiming::Normal);
    EXPECT_TRUE(Reader.Shows("Presque."));
    Seconds(2.3);
    EXPECT_TRUE(Reader.Shows("Un coup sec"));
    EXPECT_TRUE(Reader.All<ProgressBand>().empty());
    Flick({-1, 0}, SpinTiming::Perfect);
    Flick({1, 0}, SpinTiming::Perfect);

    const auto circle = [&] { Touch(Plaza() + 2.5f * Engine::Direction(12 * Scene().Time().Now())); };
    // The comma moves the finger on at each check and leaves the text as the condition.
    ASSERT_TRUE(Until([&] { return circle(), Reader.Shows("Ton tour parfait l'a déjà réveillée."); }));
    // Put to sleep again, because the perfect dash had already woken what this step is about; now
    // the circles are asked for, with one band to show their progress.
    FallAsleep();
    EXPECT_TRUE(Reader.Shows("Fais de grands cercles"));
    EXPECT_EQ(Reader.All<ProgressBand>().size(), 1);
    ASSERT_TRUE(Until([&] { return circle(), Reader.Shows("La nuit n'a plus de secret pour toi."); }));
}

TEST_F(NightOverlay, TheHandMimesTheGestureOnlyWhileThePlayerHesitates) {
    BeginPractice();
    ASSERT_TRUE(Until([&] { return Lesson.IsWaiting(); }));
    // The mime begins at the guardian and ends at the target, so both places are checked in that
    // order.
    EXPECT_TRUE(FingerComesTo(Rig.Guardian.Position()));
    EXPECT_TRUE(FingerComesTo(Lesson.Target().value()));

    Touch(Rig.Guardian.Position());
    Frames();
    EXPECT_FALSE(Fingertip());
    Lift();
    // After the finger lifts, the hand stays away for 1.15 seconds and must be back within the
    // next 0.2.
    EXPECT_FALSE(Until([&] { return Fingertip().has_value(); }, 1.15));
    EXPECT_TRUE(Until([&] { return Fingertip().has_value(); }, 0.2));

    ASSERT_TRUE(FollowCoachUntil("Le tour parfait, 1 sur 2"));
    // World units to one unit of the panel, since the length of the mimed flick is fixed on the
    // panel.
    const float unit = Lens.View().Width / Panel::Width;
    for (const float side : {-1.0f, 1.0f}) {
        Rig.Guardian.Teleport({Lens.View().Center().x + side * 0.3f, Plaza().y});
        // The flick is about 280 panel units long and slants upwards. Its sideways part points
        // back to the middle, so it goes left when the guardian stands on the right.
        EXPECT_TRUE(FingerComesTo(Rig.Guardian.Position() + Vec2(-side * 268.2f, 80.5f) * unit)) << side;
    }
}

TEST_F(NightOverlay, TheHandCirclesTheGuardianEvenBesideAnEdge) {
    BeginPractice();
    ASSERT_TRUE(FollowCoachUntil("Le tour parfait, 1 sur 2"));
    Flick({-1, 0}, SpinTiming::Perfect);
    Flick({1, 0}, SpinTiming::Perfect);
    FallAsleep();
    ASSERT_TRUE(Until([&] { return Lesson.Gesture() == Run::Training::RoundGesture::Circle; }));

    for (const float side : {-0.8f, 0.0f, 0.8f}) { // of the way from the middle to the side
        Rig.Guardian.Teleport({Lens.View().Center().x + side * Lens.View().Width / 2, Plaza().y});
        // Gives the hand time to reach the guardian's new place before it is measured.
        Seconds(1.5);
        const Vec2 guardian = Interface.FromScreen(Lens.WorldToScreen(Rig.Guardian.Position()));
        // Starts inside out, so the first tip sets both corners.
        Vec2 lowest(INFINITY), highest(-INFINITY);
        // The 0.9 seconds must take in a full turn, or the extremes would not lie evenly about the
        // guardian. His place is read once before, so he has to stand still meanwhile.
        for (const double end = Scene().Time().Now() + 0.9; Scene().Time().Now() < end;) {
            Frames();
            const Vec2 tip = Reader.All<FingerHint>().at(0)->ToPanel().Point(FingerHint::Tip);
            EXPECT_NEAR(glm::distance(tip, guardian), 190, 2) << side;
            lowest = glm::min(lowest, tip);
            highest = glm::max(highest, tip);
        }
        EXPECT_NEAR((lowest.x + highest.x) / 2, guardian.x, 4) << side;
        EXPECT_NEAR((lowest.y + highest.y) / 2, guardian.y, 4) << side;
        // A circle of radius 190 is 380 wide, so 370 leaves a little for the points missed between
        // frames.
        EXPECT_GT(highest.x - lowest.x, 370) << side;
        EXPECT_GT(highest.y - lowest.y, 370) << side;
    }
}

}
}
