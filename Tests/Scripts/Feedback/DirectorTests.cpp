/*
 * Runs a night on a headless stage and checks how the feedback director answers it with sounds,
 * announcements, vibrations, particles and light. The fixture puts the director and its devices on
 * one object in the night's scene. It records announcements itself and reads sounds and vibrations
 * from the host. A test causes something on the guardian, the cords, the houses or the waves, then
 * compares the recorded lists, mostly in full and in order. Sounds are emptied at each reading,
 * while vibrations add up over the whole test.
 */
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Lights.h"
#include "Scripts/Core/Palette.h"
#include "Scripts/Feedback/CameraShake.h"
#include "Scripts/Feedback/FeedbackDirector.h"
#include "Scripts/Feedback/SoundPlayer.h"
#include "Scripts/Feedback/VfxPlayer.h"
#include "Scripts/Run/Bo/BoNightEffects.h"
#include "Scripts/Village/House.h"
#include "Scripts/Village/VillageModuleBase.h"
#include "Tests/Support/Night/NightStage.h"

#include <gmock/gmock.h>

namespace Kovalune::Feedback {
namespace {

using namespace testing;
using Engine::Vec2;
using Guardian::SpinTiming;
using Run::AnnouncementTone;

// Does nothing when activated, so whatever is heard from its announcement event was raised by the
// test.
class QuietModule final : public Village::VillageModuleBase {
    void OnActivated() override {}
};

class FeedbackTest : public Test, public Tests::NightStage {
protected:
    FeedbackTest() {
        // The tests compare whole lists of sounds, so the drum is muted.
        Rig.Drum.SetVolume(0);
        Announcer.OnAnnounce.Subscribe(
            *this, [this](std::string_view text, AnnouncementTone tone) { Announced.emplace_back(text, tone); });
    }

    /// Begins a night, and forgets its opening.
    void BeginQuietly() {
        // Starting a night sounds a horn and shows a title, so both lists are emptied afterwards.
        // The opening causes no vibration, which the first test checks, so that list is left
        // alone.
        Begin();
        Host().Sounds().clear();
        Announced.clear();
    }

    /// The names of the sounds heard since the last call.
    std::vector<std::string> TakeSounds() {
        std::vector<std::string> names;
        // The exchange leaves an empty list with the host and hands the old one to the loop, so
        // the next call sees only later sounds.
        for (const auto& sound : std::exchange(Host().Sounds(), {}))
            names.push_back(sound.Clip->Name);
        return names;
    }

    // Counts the particles under the VFX player whose sprite is enabled. Positions are compared
    // exactly, so the tests call this right after the event, before a frame can move anything.
    int ParticlesAt(Vec2 position) {
        int count = 0;
        for (Engine::Object* particle : Vfx.Object().Children())
            count += particle->Find<Engine::SpriteRenderer>()->IsEnabled() && particle->Position() == position;
        return count;
    }

    // Members are built in the order they are declared. The director comes after the announcer,
    // the effects and the light because it is handed references to them.
    Engine::Object& Devices = Scene().Create("Retours");
    Run::NightAnnouncer& Announcer = Devices.Add<Run::NightAnnouncer>();
    VfxPlayer& Vfx = Devices.Add<VfxPlayer>();
    Engine::GlobalLight& Light = Devices.Add<Engine::GlobalLight>(Core::Palette::Night, 0.25f);
    FeedbackDirector& Director = Devices.Add<FeedbackDirector>(Rig.Director, Announcer, Devices.Add<SoundPlayer>(), Vfx,
                                                               Camera.Add<CameraShake>(), Light);
    std::vector<std::pair<std::string, AnnouncementTone>> Announced;
};

TEST_F(FeedbackTest, ANightOpensOnTheHornAndItsTitleButPracticeHasNoTitle) {
    Definition.RhythmIds = {"gelede"};
    Begin({}, 3);
    Seconds(0.1);
    // This second start adds a second horn but no second title, so the expected lists hold two
    // sounds and one announcement.
    Rig.Director.BeginNight(Run::NightSetup(&Definition, 1, 1, {}, {}, true));
    Rig.Director.Abandon();

    EXPECT_THAT(TakeSounds(), ElementsAre("Corne", "Corne"));
    EXPECT_THAT(Announced, ElementsAre(Pair("Kutɔnu, nuit 3 : gèlèdè", AnnouncementTone::Info)));
    EXPECT_THAT(Host().Vibrations(), IsEmpty());
}

TEST_F(FeedbackTest, APerfectDashIsCelebratedAndAPlainOneOnlyWhooshes) {
    BeginQuietly();
    Dash(Plaza(), {1, 0}, SpinTiming::Normal);
    EXPECT_THAT(TakeSounds(), ElementsAre("Souffle"));
    EXPECT_EQ(ParticlesAt(Plaza()), 5);

    // Noted before the dash: if the camera shakes, the corner of the view has moved one frame
    // later.
    const Vec2 corner = Camera.Find<Engine::Camera>()->View().Min();
    Dash(Plaza(), {1, 0}, SpinTiming::Perfect);
    EXPECT_THAT(TakeSounds(), ElementsAre("Gankogui_1180", "TourParfait", "Clameur"));
    // Nothing has cleared the vibrations since the night began, so this also shows that the plain
    // dash caused none.
    EXPECT_THAT(Host().Vibrations(), ElementsAre(20, 35));
    Frames();
    EXPECT_NE(Camera.Find<Engine::Camera>()->View().Min(), corner);
}

TEST_F(FeedbackTest, TheLastCordIsAnnouncedAndTheFallIsHeardToItsEnd) {
    BeginQuietly();
    // Each wait is longer than the grace after a hit, so the loop ends only when no cord is left.
    // The wait after the last hit also gives the fall time to be heard to its final knock.
    while (Rig.Cords.TryHit())
        Seconds(1.9);

    EXPECT_THAT(TakeSounds(), ElementsAre("CordePerdue", "CordePerdue", "CordePerdue", "PailleTombe", "Toc"));
    EXPECT_THAT(Host().Vibrations(), ElementsAre(120, 120, 120, 250));
    EXPECT_THAT(Announced, ElementsAre(Pair("Plus qu'une corde", AnnouncementTone::Danger)));
    // A fall brings no dawn: the light keeps the intensity it was created with.
    EXPECT_EQ(Light.Intensity(), 0.25f);
}

TEST_F(FeedbackTest, ACrowdOfEnemiesMakesOneSoundButEachHasItsSparks) {
    BeginQuietly();
    const Vec2 place = Plaza() + Vec2(4, 4);
    for (int owl = 0; owl < 3; ++owl)
        Spawn("OwlShadow", place)->Dispel();
    EXPECT_THAT(TakeSounds(), ElementsAre("Hibou", "Souffle"));
    // Each owl gives 9 + 5 = 14 particles, 42 in all, although the three share one pair of sounds.
    EXPECT_EQ(ParticlesAt(place), 3 * (9 + 5));
    EXPECT_THAT(Announced, IsEmpty());
}

TEST_F(FeedbackTest, TheBossIsAnnouncedComingAndGoing) {
    Definition.BossPrefab = Enemy("MotherShadow");
    Definition.BossFromNight = 1;
    BeginQuietly();
    // FindInChildren gives a single enemy, so the test waits for the moment when just one is
    // alive, which is the boss.
    ASSERT_TRUE(Until([&] { return Rig.Waves.Alive() == 1; }, 200));
    Rig.Waves.Object().FindInChildren<Enemies::EnemyBase>()->Dispel();

    EXPECT_THAT(Announced, ElementsAre(Pair("L'ombre mère approche : trois tours parfaits", AnnouncementTone::Danger),
                                       Pair("L'ombre mère se dissipe", AnnouncementTone::Good)));
    EXPECT_THAT(Host().Vibrations(), ElementsAre(150, 150));
}

TEST_F(FeedbackTest, LampsHousesAndTalismansAnswerWhereTheyStand) {
    BeginQuietly();
    House(0).Take();
    EXPECT_EQ(ParticlesAt(House(0).Position()), 16);
    House(0).Restore();
    // The two events are raised by hand, so the director's answer is tested without any effect
    // having to take place.
    Rig.Director.BoEffects().OnHealed.Raise(House(0));
    Rig.Director.BoEffects().OnLightning.Raise(Plaza());

    EXPECT_EQ(ParticlesAt(Plaza()), 1);
    EXPECT_THAT(TakeSounds(), ElementsAre("LampeEteinte", "Gankogui_880", "TambourGrave"));
    EXPECT_THAT(Announced, ElementsAre(Pair("Une maison est prise", AnnouncementTone::Danger),
                                       Pair("Sakpata rend une maison au village", AnnouncementTone::Good)));

    // Taking the whole village costs a cord. The vibration of 200 must come once, however many
    // houses go.
    for (std::size_t i = 0; i < Rig.Village.Houses().size(); ++i)
        House(i).Take();
    EXPECT_THAT(TakeSounds(), Contains("CordePerdue"));
    EXPECT_THAT(Host().Vibrations(), Contains(200).Times(1));
}

TEST_F(FeedbackTest, DawnRisesInGameTimeAndTheNextVillageBringsTheNightBack) {
    Definition.NightSeconds = 1;
    const auto survive = [&] {
        BeginQuietly();
        return Until([&] { return !Rig.Director.IsRunning(); });
    };
    ASSERT_TRUE(survive());
    EXPECT_THAT(TakeSounds(), ElementsAre("Coq"));
    Seconds(0.8);
    // With the time scale at zero, two more seconds must not move the dawn on. The light stays
    // near 0.5, halfway between the night's 0.25 and the full dawn's 0.75.
    Scene().Time().SetScale(0);
    Seconds(2);
    EXPECT_NEAR(Light.Intensity(), 0.5, 0.02);

    Scene().Time().SetScale(1);
    Rig.Director.Preview(&Definition);
    Seconds(0.2);
    EXPECT_EQ(Light.Intensity(), 0.25f);
    EXPECT_EQ(Light.Color(), Core::Palette::Night);

    ASSERT_TRUE(survive());
    Seconds(1.7);
    EXPECT_EQ(Light.Intensity(), 0.75f);
    EXPECT_GT(Light.Color().R, 0.9f);
}

TEST_F(FeedbackTest, EachNightsModulesAreHeardOnceAndOnlyWhileEnabled) {
    Engine::Template module("Règle");
    Definition.ModulePrefabs = {&module.With<QuietModule>()};
    // Two nights are begun in a row. A director that listened twice to a module would record its
    // announcement twice.
    Begin();
    BeginQuietly();
    auto& announcement = Rig.Village.Modules().front()->OnAnnouncement;
    announcement.Raise("", true);

    // While the director is disabled, neither the announcement nor the stun may leave a trace. The
    // same two calls are answered once it is enabled again.
    Director.SetEnabled(false);
    announcement.Raise("Personne n'écoute", true);
    Rig.Guardian.Stun(1);
    Director.SetEnabled(true);
    announcement.Raise("La marée descend", false);
    Rig.Guardian.Stun(1);

    EXPECT_THAT(Announced, ElementsAre(Pair("La marée descend", AnnouncementTone::Good)));
    EXPECT_THAT(Host().Vibrations(), ElementsAre(40, 90));
}

}
}
