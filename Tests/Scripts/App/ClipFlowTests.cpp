/*
 * Plays whole nights on a headless game that draws, to follow a clip from the filmed trance to the
 * button that shares it and the finished video. A night is played by circling the finger into a
 * trance and then breaking the cords, and the last button on the screen tells whether a clip is
 * offered. The raw clip in the cache folder and the encoded video are read back from disk. The
 * video test needs ffprobe on the machine.
 */
#include "Engine/Assets/Assets.h"
#include "Engine/Base/Files.h"
#include "Engine/Base/Programs.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/UI/Toggle.h"
#include "Scripts/App/Clips/DesktopClipSharer.h"
#include "Scripts/App/Clips/RawClip.h"
#include "Tests/Support/Night/NightStage.h"
#include "Tools/Lab/HeadlessGame.h"

#include <gmock/gmock.h>

#include <thread>

namespace Kovalune::App {
namespace {

namespace fs = std::filesystem;
using Guardian::SpinState;

constexpr const char* Share = "Partager ma transe";
constexpr const char* Tip = "Ta plus belle transe a été filmée";
constexpr const char* Switch = "Filmer les transes pour les partager";

/// The whole game on a small screen. It draws only while a trance is being played, which keeps the tests quick.
class FilmedGame : public Lab::HeadlessGame {
public:
    explicit FilmedGame(const GameData& data = Lab::ShippedData())
        : HeadlessGame({.Host{.ScreenSize = {180, 390}}, .Data = &data, .Saved = Initiate()}) {
        // Drawing is started before the game opens and paused at once, so filming counts as
        // possible although no picture is drawn yet.
        Host().StartDrawing(Lab::ShippedAssets());
        Host().SetDrawingPaused(true);
        Open();
    }

    /// Circles the finger until the trance comes, and lets an owl fly into it.
    void PlayTrance() {
        // The centre is read once, so the circle stays where the guardian stood at the start.
        const Engine::Vec2 centre = Rig().Guardian.Position();
        ASSERT_TRUE(Until(
            [&] {
                // 9 radians a second is about 1.4 turns a second, on a circle of radius 1.5 around
                // the guardian. The wait gives up after 20 seconds.
                const float angle = 9 * static_cast<float>(Host().Seconds());
                Host().Controls().Press(Camera().WorldToScreen(centre + 1.5f * Engine::Direction(angle)));
                return Rig().Guardian.State() == SpinState::Trance;
            },
            20));

        // Pictures exist only for the next 0.3 seconds, so at 12 pictures a second the clip has
        // just a few frames.
        Host().SetDrawingPaused(false);
        // The gestures above may already have dispelled something, so the owl is proven by a rise
        // and not by a total.
        const int before = Rig().Waves.Dispelled();
        Rig().Waves.SpawnAt(Tests::NightStage::Enemy("OwlShadow"), Rig().Guardian.Position() + Engine::Vec2(1, 0));
        Seconds(0.3);
        ASSERT_GT(Rig().Waves.Dispelled(), before);
        Host().SetDrawingPaused(true);
        Host().Controls().Release();
    }

    void Fall() {
        // A hit may be refused, so it is tried again until the night is over.
        ASSERT_TRUE(Until([&] {
            Rig().Cords.TryHit();
            return Flow().State() == GameState::BetweenNights;
        }));
        Seconds(0.3);
    }

    // The share button has to be the last one shown. The list must not be empty, because back()
    // has no meaning on an empty list.
    bool OffersShare() { return Inspect().ButtonTexts().back() == Share; }
};

TEST(ClipFlow, ATranceIsOfferedAfterTheNightAndSharedAsAVideo) {
    GameData data = Lab::ShippedData();
    data.Online.SiteUrl = "https://kovalune.example";
    FilmedGame game(data);
    game.Tap("Veiller ce soir");
    game.PlayTrance();
    game.Fall();
    EXPECT_TRUE(game.Inspect().Shows(Tip));
    ASSERT_TRUE(game.OffersShare());
    const fs::path raw = game.Host().App().CacheFolder / "transe.raw";
    Clips::RawClipReader clip(raw);
    const Clips::ClipHeader header = clip.Header();
    // The screen of 180 by 390 scales to 320 by 693.3, and the height goes to the nearest multiple
    // of 16, which is 688.
    EXPECT_EQ(header.Size, (Engine::PixelSize{320, 688}));
    EXPECT_EQ(header.Fps, 12);
    // A header of 20 bytes, then for each frame a stamp of 4 bytes and the picture. A picture
    // takes one and a half bytes a pixel: 320 × 688 × 1.5 is 480 × 688.
    EXPECT_EQ(fs::file_size(raw), 20 + header.Frames * (4 + 480 * 688));
    std::vector<int> stamps;
    for (std::string picture; std::ssize(stamps) < header.Frames;)
        stamps.push_back(clip.Read(picture));
    EXPECT_EQ(stamps.front(), 0);
    // Looks for a neighbour that is not larger, so equal stamps fail as well: 0, 83, 83 would be
    // found.
    EXPECT_EQ(std::ranges::adjacent_find(stamps, std::greater_equal<>()), stamps.end()) << "stamps that rise";

    game.Tap(Share);
    // The encoding goes on beside the game. Frames must keep running while the test waits, so that
    // the game can notice the end.
    for (; game.Scene().Find<Clips::DesktopClipSharer>()->IsEncoding(); game.Frames())
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_EQ(std::distance(fs::directory_iterator(game.VideosFolder()), fs::directory_iterator()), 1);
    const fs::path report = game.Host().App().CacheFolder / "probe.txt";
    // Counts the frames by decoding them and writes one bare value a line to the report, in the
    // order codec, width, height, frames.
    Engine::Programs::Run({"ffprobe", "-count_frames", "-show_entries", "stream=codec_name,width,height,nb_read_frames",
                           "-of", "default=nw=1:nk=1", "-o", report,
                           fs::directory_iterator(game.VideosFolder())->path()});
    // The video is twice the size of the clip, 640 by 1376, and loses no frame.
    EXPECT_EQ(Engine::Files::Read(report), fmt::format("h264\n640\n1376\n{}\n", header.Frames));
    EXPECT_EQ(game.Host().Clipboard(), "Ma plus belle transe dans KOVALUNE, le gardien de la nuit. Personne n'est "
                                       "dedans. https://kovalune.example");
    EXPECT_TRUE(game.OffersShare()) << "the dialog stays";

    // A new season has no clip until it earns one, and the tip is not told twice.
    for (const bool trance : {false, true}) {
        for (const char* button : {"Terminer la saison", "Accueil", "Veiller ce soir"})
            game.Tap(button);
        if (trance)
            game.PlayTrance();
        game.Fall();
        EXPECT_EQ(game.OffersShare(), trance);
        EXPECT_FALSE(game.Inspect().Shows(Tip));
    }
}

TEST(ClipFlow, TheRankedRunsEachHaveTheirOwnClip) {
    FilmedGame game;
    const auto playWeekly = [&](bool trance) {
        game.Tap("Sept nuits");
        // The button has another label once the seven nights have been tried, so the same steps
        // work for the first run and for later ones.
        game.Tap(game.Inspect().Shows("Retenter") ? "Retenter les sept nuits" : "Veiller les sept nuits");
        if (trance)
            game.PlayTrance();
        game.Fall();
        game.Tap("Terminer les sept nuits");
        EXPECT_EQ(game.OffersShare(), trance);
        game.Tap("Accueil");
    };
    playWeekly(true);
    // A run without a trance between two with one: the clip of the first must not be offered after
    // the second.
    playWeekly(false);
    playWeekly(true);

    game.Tap("Nuit du jour");
    // The last weekly run left a clip, and starting the night of the day must already have deleted
    // it.
    EXPECT_FALSE(fs::exists(game.Host().App().CacheFolder / "transe.raw"));
    game.PlayTrance();
    game.Fall();
    EXPECT_TRUE(game.OffersShare());
}

TEST(ClipFlow, TheSwitchStopsFilmingAndIsShownOnlyWhereFilmingIsPossible) {
    FilmedGame game;
    game.Tap("Réglages");
    const Engine::UI::Label* label = game.Inspect().FindLabel(Switch);
    ASSERT_NE(label, nullptr);
    // The toggle has no text of its own, so it is recognised by sharing its parent with the label.
    for (Engine::UI::Toggle* toggle : game.Inspect().All<Engine::UI::Toggle>())
        if (toggle->Parent() == label->Parent())
            game.Tap(*toggle);
    game.Tap("Retour");
    game.Tap("Veiller ce soir");
    game.PlayTrance();
    game.Fall();
    EXPECT_FALSE(game.OffersShare());

    // This game never starts drawing, so it has nothing to film and must not offer the switch.
    Lab::HeadlessGame blind;
    blind.Open();
    blind.Tap("Réglages");
    EXPECT_FALSE(blind.Inspect().Shows(Switch));
}

}
}
