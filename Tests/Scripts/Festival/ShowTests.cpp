/*
 * Plays the closing festival on a headless stage, once from end to end and then act by act. The
 * fixture loads the game's villages and guardians into a cast, and Open starts a show with that
 * cast, the drum, the camera and a callback that records the cues. Tests run it frame by frame or
 * jump into an act with Play, then look up captions and dancers by name. Two tests build a stage
 * without a show and tick it by hand. The rest check that the show hands back the camera, the
 * panel and the atlas room.
 */
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/RenderSettings.h"
#include "Engine/Graphics/SpriteAtlas.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/UI/Inspector.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/Panel.h"
#include "Scripts/Core/ProceduralSprites.h"
#include "Scripts/Enemies/EnemyTypes.h"
#include "Scripts/Festival/FestivalShow.h"
#include "Scripts/Festival/Overlay/BeninRoad.h"
#include "Scripts/Festival/Stage/FestivalStage.h"
#include "Scripts/Run/Guardians/GuardianRoster.h"
#include "Scripts/Village/Modules/ModuleTypes.h"
#include "Scripts/Village/VillageCatalog.h"
#include "Tests/Support/Night/NightStage.h"

#include <gmock/gmock.h>

namespace Kovalune::Festival {
namespace {

using Core::SoundId;
using Engine::Vec2;
using testing::ElementsAre;
using testing::IsEmpty;

/// Adds the value to the list unless it is already its last.
template <typename T>
void NoteChange(std::vector<T>& list, T value) {
    // Only the last entry is compared, so a value that returns later is noted again: the expected
    // rhythms hold "veille 72" both near the start and near the end.
    if (list.empty() || list.back() != value)
        list.push_back(std::move(value));
}

/// The game's own cast, over a village that is built but has no night running.
class Show : public Tests::NightStage, public testing::Test {
protected:
    Show() {
        Engine::Assets& assets = Tests::GameAssets();
        Enemies::RegisterEnemyTypes(assets);
        Village::RegisterModuleTypes(assets);
        Catalog = Village::VillageCatalog::Load(assets);
        Roster = assets.Load<Run::Guardians::GuardianRoster>("Guardians.json");
        Cast = {Catalog.Villages(), {}, "Veilleur du lac"};
        // The cast holds the addresses of the roster's guardians, so the roster must stay in place
        // and unchanged while a show uses the cast. The last guardian in the list is the player's
        // own.
        for (const auto& guardian : Roster.All())
            Cast.Kovalune.push_back(&guardian);
        Rig.Director.Preview(&Definition);
    }

    void Open() {
        Running = Scene().Create("Fête").Add<FestivalShow>();
        // Subscribed before Begin, so that no ending can be missed.
        Running->OnFinished.Subscribe(*this, [this] { ++Endings; });
        // Begin returns the root of the show's interface, and the caller has to attach it to the
        // panel. Caption finds nothing to read before that.
        Running->Begin(Cast, Rig.Drum, Lens(), [this](SoundId sound, float gain) { Cues.emplace_back(sound, gain); })
            .AttachTo(Panel().Root());
    }

    Engine::Camera& Lens() { return *Camera.Find<Engine::Camera>(); }
    Engine::UI::Panel& Panel() { return Scene().System<Engine::UI::Panel>(); }

    /// "Title / subtitle", or nothing between captions.
    std::string Caption() {
        // Needs a show whose interface is attached, since the result of Find is used unchecked.
        // The first child is the title and the second the subtitle; an empty subtitle leaves the
        // separator, as in "Grand-Popo / ".
        const Engine::UI::Element& box = *Panel().Root().Find("Légende");
        const auto line = [&](int index) { return static_cast<Engine::UI::Label&>(*box.Children()[index]).Text(); };
        return box.IsFadedOut() ? "" : line(0) + " / " + line(1);
    }

    /// What is on a stage under that name.
    static std::vector<Engine::Object*> Visible(const Engine::Object& stage, std::string_view name) {
        // This is a copy, so erasing from it leaves the stage alone. Inactive objects are dropped
        // too, which is why a dancer who has gone home counts as absent.
        std::vector<Engine::Object*> found = stage.Children();
        std::erase_if(found, [&](Engine::Object* each) { return each->Name() != name || !each->IsActive(); });
        return found;
    }

    std::vector<Engine::Object*> OnStage(std::string_view name) {
        // The stage is the first child of the show's own object.
        return Visible(*Running->Object().Children().front(), name);
    }

    /// Plays the show from `from` seconds into an act, for that long.
    void Play(FestivalAct act, float from, double seconds) {
        // JumpTo counts from the start of the whole programme, so the start of the act is added to
        // the offset within it.
        Running->JumpTo(FestivalProgramme::Of(act).Start + from);
        Seconds(seconds);
    }

    Village::VillageCatalog Catalog;
    Run::Guardians::GuardianRoster Roster;
    FestivalCast Cast;
    // Turns false once the show is gone, which the tests take as the sign that it has ended.
    Engine::Handle<FestivalShow> Running;
    std::vector<std::pair<SoundId, float>> Cues;
    int Endings = 0;
};

TEST_F(Show, PlaysItsWholeProgrammeThenGivesTheCameraBack) {
    // The view and the background are noted before the show takes the camera, to be compared once
    // it has ended.
    const Engine::Rect village = Lens().View();
    const Engine::Color background = Lens().Background();
    Open();

    std::vector<std::string> rhythms;
    std::vector<std::string> captions;
    // A frame runs before each check of the handle, so the body only ever reads a show that still
    // exists.
    for (Frames(); Running; Frames()) {
        // Stops the test if the show does not end by itself.
        ASSERT_LT(Scene().Time().Now(), 100);
        // The festival is played out of sight of the village, so at no frame may the camera show
        // any part of the village's own view.
        ASSERT_FALSE(Lens().View().Overlaps(village));
        // The tempo is part of the text, so the same rhythm at another speed counts as a change:
        // "agbadja 132" and "agbadja 104" are separate entries.
        NoteChange(rhythms, Rig.Drum.IsRunning()
                                ? fmt::format("{} {}", Rig.Drum.Pattern()->Id(), Rig.Drum.BeatsPerMinute())
                                : "silence");
        // Captions are blank between two texts. Blanks are skipped here, so a caption that fades
        // and comes back unchanged is not counted twice.
        if (const std::string caption = Caption();
            !caption.empty() && (captions.empty() || captions.back() != caption)) {
            captions.push_back(caption);
            // Checked once for each new caption: no text in the panel may be cut off.
            EXPECT_THAT(Engine::UI::Inspector(Panel()).CutTexts(), IsEmpty());
        }
    }

    EXPECT_NEAR(Scene().Time().Now(), 95.74, 0.05);
    EXPECT_THAT(rhythms,
                ElementsAre("veille 72", "kaka 112", "gansou 126", "zanvi 132", "gelede 120", "zinli 132",
                            "tchinkoume 132", "agbadja 132", "teke 132", "veille 72", "agbadja 104", "silence"));

    // The round brackets make twenty copies of the bell cue, one for each village. With nine pairs
    // of gong and crowd and the two closing cues, the list holds 20 + 18 + 2 = 40.
    decltype(Cues) cues(20, {SoundId::Bell, 0.35f});
    // The ninth guardian is the player's, and the crowd greets it at full gain instead of half.
    for (int guardian = 1; guardian <= 9; ++guardian)
        cues.insert(cues.end(), {{SoundId::Gong, 0.8f}, {SoundId::Crowd, guardian == 9 ? 1.0f : 0.5f}});
    cues.insert(cues.end(), {{SoundId::Rooster, 1.0f}, {SoundId::StrawFall, 1.0f}});
    EXPECT_EQ(Cues, cues);

    // Only landmarks are compared, by their place in the list. The villages take 1 to 20 and the
    // nine guardians 23 to 31, so one caption too many or too few shifts all that follow.
    const std::pair<int, std::string> expected[] = {
        {0, "Vingt villages / Toutes les lampes sont restées allumées."},
        {1, "Kutɔnu / Cotonou"},
        {7, "Grand-Popo / "},
        {21, "Le pays est en paix / Alors les masques sortent."},
        {22, "La grande place / Les vingt villages sont venus."},
        {23, "Le Veilleur / de Kutɔnu"},
        {31, Cast.Kovalune.back()->FullName() + " / Ton Kovalune"},
        {32, "Les Egungun / Les ancêtres reviennent danser parmi les vivants."},
        {33, "Les Gèlèdè / Kétou danse pour honorer les mères."},
        {35, "Tchinkoumè / Tous les masques, tous les rythmes"},
        {38, "Le coq a chanté / Les masques rentrent, le pays s'éveille en paix."},
        {39, "KOVALUNE / Gardien de la nuit"},
        {41, "Merci à toi / Veilleur du lac"},
        {42, "Personne n'est dedans / "},
    };
    ASSERT_EQ(captions.size(), 43u);
    for (const auto& [index, caption] : expected)
        EXPECT_EQ(captions[index], caption);

    EXPECT_EQ(Endings, 1);
    EXPECT_EQ(Lens().View(), village);
    EXPECT_EQ(Lens().Background(), background);
    EXPECT_THAT(Panel().Root().Children(), IsEmpty());
}

TEST_F(Show, ClosesOnceAndLeavesTheDrumPlaying) {
    // A reference, so each check below reads the current number of pages and not the one at the
    // start.
    const std::size_t& atlasPages = Scene().System<Engine::RenderSettings>().AtlasPages;
    Open();
    Frames();
    EXPECT_EQ(atlasPages, 0u) << "not before a frame of the opening's black is on the screen";
    Play(FestivalAct::Road, 0, 1);
    EXPECT_GT(atlasPages, Engine::SpriteAtlas::UsualPages) << "room for the stage, taken behind the opening";
    FestivalShow& show = *Running;
    // Both calls come with no frame between them and must count as a single ending.
    show.Close();
    show.Close();
    Seconds(1);
    EXPECT_EQ(Endings, 1);
    EXPECT_FALSE(Running);
    EXPECT_TRUE(Lens().IsEnabled());
    // A show closed early leaves the drum running, whereas one played to its end finishes in
    // silence.
    EXPECT_TRUE(Rig.Drum.IsRunning());
    EXPECT_EQ(atlasPages, 0u) << "the atlas room is given back";
}

TEST_F(Show, RepeatsNoCueWhenWoundBack) {
    Open();
    Play(FestivalAct::Dawn, 0, 2);
    // The same two seconds of the dawn are played again, yet the rooster may be recorded only
    // once.
    Play(FestivalAct::Dawn, 0, 2);
    EXPECT_THAT(Cues, ElementsAre(std::pair(SoundId::Rooster, 1.0f)));
}

TEST_F(Show, SendsEveryMaskHomeButThePlayersWhichFalls) {
    Open();
    Play(FestivalAct::Round, 0, 5);
    ASSERT_EQ(OnStage("Egungun").size(), 3u);
    ASSERT_EQ(OnStage("Gèlèdè").size(), 4u);
    const auto bodyOf = [](const Engine::Object* dancer) { return dancer->FindInChildren<Engine::SpriteRenderer>(); };
    for (const Engine::Object* mask : OnStage("Egungun")) {
        for (const auto* guardian : Cast.Kovalune) {
            const Engine::Object* other = OnStage(guardian->FullName()).at(0);
            // A dancer lower on the screen is nearer and must be drawn in front. With a mask at y
            // = -1 and a guardian at y = 0 the difference is 1, so the mask needs the higher
            // order. Pairs within 0.02 of each other may be drawn either way.
            if (const float nearer = other->Position().y - mask->Position().y; std::abs(nearer) > 0.02f) {
                EXPECT_EQ(bodyOf(mask)->Order() > bodyOf(other)->Order(), nearer > 0);
            }
        }
    }

    Play(FestivalAct::Dawn, 0, 7.5 + 15);
    EXPECT_THAT(OnStage("Egungun"), IsEmpty());
    EXPECT_THAT(OnStage("Gèlèdè"), IsEmpty());
    // The player's guardian, the last of the cast, is the only one still on the stage, and its
    // sprite has become its pile.
    for (const auto* guardian : Cast.Kovalune)
        ASSERT_EQ(OnStage(guardian->FullName()).size(), guardian == Cast.Kovalune.back() ? 1u : 0u);
    EXPECT_EQ(bodyOf(OnStage(Cast.Kovalune.back()->FullName()).front())->Sprite(), Cast.Kovalune.back()->Pile);
}

TEST_F(Show, StandsALoneGuardianInTheMiddle) {
    // The right side is built in full before it is assigned, so the old cast can still be read
    // here.
    Cast = {{}, {Cast.Kovalune.front()}, ""};
    Open();
    Seconds(4);
    // There is no village in this cast, so no bell is rung.
    EXPECT_THAT(Cues, IsEmpty());
    Play(FestivalAct::Gelede, 0, 4);
    const Vec2 place = OnStage(Cast.Kovalune.front()->FullName()).at(0)->LocalPosition();
    EXPECT_LT(glm::distance(place, Vec2(0, 0.15f)), 0.01f);
}

TEST_F(Show, LeavesOutTheArtThatIsMissing) {
    // Declared before the stages because the cast keeps its address while they are ticked.
    const Run::Guardians::GuardianCharacter undrawn;
    Cast.Kovalune = {&undrawn};
    // Tried once with default art and once with fields that hold only empty entries; neither may
    // put a dancer or a musician on the stage.
    for (const FestivalArt& art : {FestivalArt{}, FestivalArt{{{}}, {{}}, {{}}, {{}}}}) {
        Engine::Object& root = Scene().Create("Grande place");
        FestivalStage stage(root, art, Cast, StageFrame{});
        // One stage goes through all the scenes in order, so what one scene leaves behind is
        // carried into the next.
        for (const FestivalScene& scene : FestivalProgramme::Scenes()) {
            for (float local = 0; local < scene.Duration; local += 0.1f)
                stage.Tick({scene, local, 0.1f, static_cast<int>(local), 0.5f});
            for (const char* name : {"Egungun", "Gèlèdè", "Musicien"})
                EXPECT_THAT(Visible(root, name), IsEmpty());
        }
        // The guardian has no art either, but its object must still be there, and only once.
        EXPECT_EQ(Visible(root, undrawn.FullName()).size(), 1u);
    }
}

// Only the title is outlined; the subtitle, in italics, stands on nothing, nor does the outlined "Passer". The map is
// its sheet and two hems, and nothing is sewn on the sheet but the lamps.
TEST_F(Show, LaysNothingUnderTheCaptionsOrOnTheMap) {
    Open();
    Frames();
    const Engine::UI::Element& box = *Panel().Root().Find("Légende");
    EXPECT_EQ(box.GetStyle().Left, Engine::UI::Length(60));
    EXPECT_EQ(box.GetStyle().Right, Engine::UI::Length(60));
    const auto& title = static_cast<const Engine::UI::Label&>(*box.Children()[0]);
    const auto& subtitle = static_cast<const Engine::UI::Label&>(*box.Children()[1]);
    EXPECT_EQ(title.GetTextLook().OutlineWidth, 1.5f);
    EXPECT_EQ(subtitle.GetTextLook().OutlineWidth, 0);
    EXPECT_TRUE(subtitle.GetTypeface().IsItalic);
    EXPECT_EQ(subtitle.GetStyle().Margin.Top, 10);
    for (const Engine::UI::Label* label : {&title, &subtitle}) {
        EXPECT_EQ(label->GetTextLook().ShadowOffset, Vec2(0, 3));
        // An alpha of zero means that no plate is drawn behind the text.
        EXPECT_EQ(label->GetLook().Background.A, 0);
    }
    EXPECT_EQ(Engine::UI::Inspector(Panel()).FindButton("Passer")->GetLook().Background.A, 0);

    const Engine::UI::Element& map = *Panel().Root().Find("Carte du pays");
    ASSERT_EQ(map.Children().size(), 3u);
    // The first child is the sheet. One child for each village means that it carries the lamps and
    // nothing else.
    EXPECT_EQ(map.Children().front()->Children().size(), Cast.Villages.size());
}

// The moon is a plain disc. The sun climbs from behind the houses with the dawn and stops where the dawn sky's painted
// rays meet.
TEST_F(Show, TheSunRisesWithTheDawnUnderAPlainMoon) {
    Engine::Object& root = Scene().Create("Grande place");
    FestivalStage stage(root, FestivalArt{}, Cast, StageFrame{});
    const auto named = [&](std::string_view name) {
        // The list is kept in a local so that the search and the iterator it returns refer to the
        // same one. The name must exist, since the result is used unchecked.
        const std::vector<Engine::Object*> children = root.Children();
        return *std::ranges::find_if(children, [&](const Engine::Object* each) { return each->Name() == name; });
    };
    EXPECT_EQ(named("Lune")->Find<Engine::SpriteRenderer>()->Sprite(), Core::ProceduralSprites::Disc());

    // Each case gives an act, a time within it and the share of the climb done. The height is 0.2
    // + 3.9 times that share: 0.2 during the round, 2.15 three seconds into the dawn, and 4.1 from
    // six seconds on and through the credits.
    for (const auto& [act, local, risen] : {std::tuple{FestivalAct::Round, 2.0f, 0.0f},
                                            {FestivalAct::Dawn, 3, 0.5f},
                                            {FestivalAct::Dawn, 6, 1},
                                            {FestivalAct::Credits, 1, 1}}) {
        stage.Tick({FestivalProgramme::Of(act), local, 0.1f, 0, 0});
        // The halo has to stay on the sun, so both are held to the same position.
        for (const char* name : {"Soleil", "Halo du soleil"})
            EXPECT_LT(glm::distance(named(name)->LocalPosition(), Vec2(-1.1f, 0.2f + 3.9f * risen)), 1e-4f)
                << name << " at " << local << " s of act " << static_cast<int>(act);
    }
}

TEST_F(Show, KnowsWhereEveryVillageLies) {
    for (const Village::VillageDefinition& village : Cast.Villages)
        EXPECT_TRUE(BeninRoad::Find(village.FrenchName)) << village.FrenchName;
    // The lookup is sensitive to case, so the catalogue's French names must be spelt exactly as
    // the map has them.
    EXPECT_FALSE(BeninRoad::Find("cotonou"));
}

}
}
