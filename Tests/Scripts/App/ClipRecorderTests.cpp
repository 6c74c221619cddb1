/*
 * Tests the clip recorder alone, with trances and dispelled spirits announced by hand, so that the
 * moment, the length and the score of a trance are known. Frames drawn by the small screen are
 * read back, kept for the last seconds, and written as a raw file when a trance is the best of its
 * run; sharing then turns that file into a video on the desktop or hands it to the phone. The raw
 * bytes are decoded here independently, and the videos are examined with ffprobe and ffmpeg, which
 * must be installed. A night has to be begun on the recorder before a trance can count.
 */
#include "Engine/Base/Files.h"
#include "Engine/Base/Programs.h"
#include "Engine/UI/Panel.h"
#include "Scripts/App/Clips/DesktopClipSharer.h"
#include "Scripts/App/Clips/TranceClipRecorder.h"
#include "Scripts/Enemies/OwlShadow.h"
#include "Tests/Support/LogWatch.h"
#include "Tests/Support/Night/NightStage.h"

#include <gmock/gmock.h>

#include <cstring>
#include <thread>

namespace Kovalune::App::Clips {
namespace {

namespace fs = std::filesystem;
using Engine::PixelSize;
using Guardian::SpinState;
using testing::ElementsAre;

/// The clip file, read here without the game's own reader.
struct ClipBytes {
    // Copies the bytes because text has no alignment for integers, and reads them in the byte
    // order of the machine. An offset past the end throws, which fails the test instead of reading
    // beyond the file.
    int Number(std::size_t offset) const {
        std::int32_t number = 0;
        std::memcpy(&number, &Bytes.at(offset), sizeof number);
        return number;
    }
    int Height() const { return Number(8); }
    int Frames() const { return Number(16); }
    // The header takes 20 bytes. A frame of 144 rows takes 4 + 480 × 144 = 69124 bytes, so the
    // second record starts at 69144.
    std::size_t Record(int frame) const { return 20 + frame * (4 + 480 * Height()); }

    std::vector<int> Stamps() const {
        std::vector<int> stamps;
        for (int frame = 0; frame < Frames(); ++frame)
            stamps.push_back(Number(Record(frame)));
        return stamps;
    }

    /// Rows count from the top.
    std::array<int, 3> Yuv(int frame, int x, int row) const {
        // The conversion to unsigned matters: where char is signed, a value of 240 would come out
        // as -16.
        const auto at = [&](int offset) {
            return int{static_cast<std::uint8_t>(Bytes.at(Record(frame) + 4 + offset))};
        };
        // Colour is stored once for each block of 2 by 2 pixels, in planes 160 wide. For x 319 in
        // row 1 this gives 0 × 160 + 159 = 159.
        const int chroma = row / 2 * 160 + x / 2;
        // Brightness comes first with 320 bytes a row, then the two colour planes of 80 × height
        // bytes each, which start at 320 and 400 times the height.
        return {at(row * 320 + x), at(320 * Height() + chroma), at(400 * Height() + chroma)};
    }

    std::string Bytes;
};

/// A small wide screen, red at the top left and blue elsewhere, whose trances are announced by hand.
class Clip : public testing::Test, public Tests::NightStage {
protected:
    // The screen of 160 by 72 gives a clip of 320 by 144, exactly twice its size.
    Clip() : NightStage({.ScreenSize = {160, 72}}) {
        Host().StartDrawing(Tests::GameAssets());
        Host().SetFrameSeconds(1.0 / 30);
        Engine::UI::Element& root = Scene().System<Engine::UI::Panel>().Root();
        root.Add().FillParent().Background({0, 0, 1, 1});
        root.Add().Absolute().Left(0).Top(0).Size(540, 240).Background({1, 0, 0, 1});
        Begin();
        // The owl is only the argument of the announcements. It stands far from the plaza so that
        // the guardian does not dispel it for real.
        _owl = SpawnStill<Enemies::OwlShadow>(Plaza() + Engine::Vec2(50, 50));
        FallAsleep(); // the guardian then announces nothing by itself
        Film();
    }

    void Film() { Recorder.BeginNight(Rig.Guardian, Rig.Waves); }

    void Dispel(int spirits) {
        // The same owl is announced again and again, since the number of announcements is what
        // counts.
        for (int i = 0; i < spirits; ++i)
            Rig.Waves.OnEnemyDispelled.Raise(*_owl);
    }

    // Lasts 0.4 seconds after the spirits are dispelled. With ends at false the trance stays open,
    // and the end of the night has to close it.
    void Trance(int spirits, bool ends = true) {
        Rig.Guardian.OnStateChanged.Raise(SpinState::Trance);
        Dispel(spirits);
        Seconds(0.4);
        if (ends)
            Rig.Guardian.OnStateChanged.Raise(SpinState::Awake);
    }

    void MakeClip() {
        Trance(1);
        // Ending the night writes the clip at once, so callers need not wait for the moment after
        // the trance or for the gradual writing.
        Recorder.EndNight();
    }

    ClipBytes Raw() const { return {Engine::Files::Read(RawPath)}; }

    /// Shares on the desktop, and plays frames until the video is made.
    void Share(const std::function<void()>& meanwhile = [] {}) {
        // Installed at the first share and only once, so a test can first put something in the way
        // of the folder.
        if (!Scene().Find<DesktopClipSharer>())
            DesktopClipSharer::Install(Scene(), Host().Bridge(), Videos);
        Recorder.Share("Regarde !");
        // Runs after the request and before any further frame, while the video is still being
        // made.
        meanwhile();
        for (; Scene().Find<DesktopClipSharer>()->IsEncoding(); Frames())
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }

    // Throws if the folder does not exist, so call it only after a video was expected to be made.
    std::vector<fs::path> MadeVideos() const { return {fs::directory_iterator(Videos), fs::directory_iterator()}; }

    std::string Probe(const fs::path& video, const std::string& entries) {
        const fs::path report = Host().App().CacheFolder / "probe.txt";
        Engine::Programs::Run({"ffprobe", "-show_entries", entries, "-of", "default=nw=1:nk=1", "-o", report, video});
        return Engine::Files::Read(report);
    }

    TranceClipRecorder Recorder{Scene()};
    const fs::path RawPath = Host().App().CacheFolder / "transe.raw";
    // The name holds a space, an accent, a semicolon and $(x), which a command line would split or
    // interpret. It must reach the programs and the opened address intact.
    const fs::path Videos = Host().App().DataFolder / "Mes vidéos; $(x)";

private:
    Engine::Handle<Enemies::EnemyBase> _owl;
};

TEST(ClipSize, IsWholeBlocksWithinBounds) {
    // Heights go to the nearest multiple of 16, and a tie goes to the even multiple: 24 is 1.5
    // blocks and 40 is 2.5, and both give 32. A screen of 1080 by 2400 scales to 711.1, so 704.
    // The results stay between 16 and 1024.
    const std::pair<Engine::Vec2, int> heights[] = {{{1080, 2400}, 704}, {{2400, 1080}, 144}, {{720, 1280}, 576},
                                                    {{320, 24}, 32},     {{320, 40}, 32},     {{100, 4000}, 1024},
                                                    {{4000, 10}, 16}};
    for (const auto& [screen, height] : heights)
        EXPECT_EQ(TranceClipRecorder::ClipSize(screen), (PixelSize{320, height})) << screen.x << "x" << screen.y;
}

TEST_F(Clip, HoldsTheLastFiveSecondsUprightAndInColour) {
    // Longer than a clip may be, so the oldest pictures must have been dropped by the time the
    // trance comes.
    Seconds(6);
    Trance(1);
    Seconds(1.1);
    EXPECT_FALSE(fs::exists(RawPath)) << "the moment after the trance is filmed too";
    Seconds(0.3);
    EXPECT_TRUE(fs::exists(RawPath));
    EXPECT_FALSE(Recorder.HasClip()) << "it is written a few frames at a time";
    // The file appears before it is complete, and HasClip() turns true only when the last frame
    // has been written.
    ASSERT_TRUE(Until([&] { return Recorder.HasClip(); }, 1));

    const ClipBytes clip = Raw();
    EXPECT_EQ(clip.Bytes.substr(0, 4), "KCLP");
    // Width, height, pictures a second and frames: 5 seconds at 12 a second make 60.
    EXPECT_THAT((std::array{clip.Number(4), clip.Height(), clip.Number(12), clip.Frames()}),
                ElementsAre(320, 144, 12, 60));
    EXPECT_EQ(clip.Bytes.size(), clip.Record(60));
    const std::vector<int> stamps = clip.Stamps();
    EXPECT_EQ(stamps.front(), 0);
    for (int frame = 0; frame < 60; ++frame) {
        // Screen frames come every 33.3 milliseconds and clip frames are due every 83.3, so a
        // stamp can only fall near its ideal time.
        EXPECT_NEAR(stamps[frame], frame * 1000.0 / 12, 35);
        // Red and blue in BT.601 video range. Red in the top row and blue in the bottom one prove
        // that the picture is upright, and the right edge proves that it is not mirrored.
        EXPECT_THAT(clip.Yuv(frame, 10, 0), ElementsAre(82, 90, 240));
        EXPECT_THAT(clip.Yuv(frame, 10, 143), ElementsAre(41, 240, 110));
        EXPECT_THAT(clip.Yuv(frame, 319, 1), ElementsAre(41, 240, 110));
    }
}

TEST_F(Clip, OnlyABetterTranceOfTheRunReplacesIt) {
    // Spirits dispelled outside a trance do not count, so the trance that follows has a score of 0
    // and earns no clip.
    Dispel(5);
    Trance(0);
    Recorder.EndNight();
    EXPECT_FALSE(Recorder.HasClip());

    Film();
    Trance(2, false); // it lasts to the night's end
    Recorder.EndNight();
    ASSERT_TRUE(Recorder.HasClip());
    const int frames = Raw().Frames();
    // 0.4 seconds at 12 pictures a second is 4.8 frames.
    EXPECT_NEAR(frames, 5, 1);

    // An equal score of 2 keeps the old clip and 3 replaces it. The second filmed before the
    // trance makes a new clip recognisable: about 17 frames instead of 5.
    for (const int spirits : {2, 3}) {
        Film();
        Seconds(1);
        Trance(spirits);
        Recorder.EndNight();
        EXPECT_TRUE(Recorder.HasClip());
        EXPECT_EQ(Raw().Frames() > frames, spirits == 3);
    }

    // The best score is forgotten along with the file, so a trance with a single spirit is enough
    // again.
    Recorder.NewRun();
    EXPECT_FALSE(Recorder.HasClip());
    EXPECT_FALSE(fs::exists(RawPath));
    Film();
    MakeClip();
    EXPECT_TRUE(Recorder.HasClip());
}

TEST_F(Clip, AReadBackOfAnEndedNightIsIgnored) {
    Frames(); // one is now in flight
    Film();
    // No picture of the new night is requested while drawing is paused, so the trance passes with
    // only the old request outstanding. If that picture were accepted, there would be a clip.
    Host().SetDrawingPaused(true);
    Trance(1);
    Host().SetDrawingPaused(false);
    Frames(); // brings back the old one, and only starts the new ones
    Recorder.EndNight();
    EXPECT_FALSE(Recorder.HasClip());
}

TEST_F(Clip, ADeviceSlowerThanTheClipStillWritesItInTime) {
    // One frame every 0.2 seconds gives 5 pictures a second instead of 12, so 5 seconds hold about
    // 25. The clip is limited by time and not by a number of frames.
    Host().SetFrameSeconds(0.2);
    Seconds(6);
    Trance(1);
    ASSERT_TRUE(Until([&] { return Recorder.HasClip(); }, 5));
    EXPECT_LE(Raw().Stamps().back(), 5000);
    EXPECT_NEAR(Raw().Frames(), 25, 1);
}

TEST_F(Clip, AFileThatCannotBeWrittenIsLoggedAndFilmingGoesOn) {
    const Tests::LogWatch warnings("[Clip] Écriture impossible : ");
    // Writing a file below the path turns the path itself into a folder, which cannot be opened as
    // the clip.
    Engine::Files::Write(RawPath / "obstacle", "");
    Trance(1);
    Seconds(2);
    EXPECT_EQ(warnings.Count(), 1u);
    EXPECT_FALSE(Recorder.HasClip());

    fs::remove_all(RawPath);
    // Two spirits beat the one of the failed trance, so the new clip is due whether or not that
    // trance was counted.
    Trance(2);
    EXPECT_TRUE(Until([&] { return Recorder.HasClip(); }, 3));
}

TEST_F(Clip, APhoneIsHandedTheFileAndItsFailureIsLogged) {
    EXPECT_FALSE(TranceClipRecorder::IsSupported(Host()));
    std::vector<std::string> given;
    // Answering this method is what makes sharing supported: the same question is false before and
    // true after.
    Host().Bridge().Answer("com.kovalune.clips.TranceClip", "encodeAndShare",
                           [&](const Engine::DeviceArguments& arguments) -> Engine::DeviceValue {
                               given.push_back(std::get<Engine::DeviceObject>(arguments.at(0)).ClassName);
                               // The first argument is a device object and the others must be
                               // strings, since std::get throws on another type.
                               for (const Engine::DeviceValue& argument : std::span(arguments).subspan(1))
                                   given.push_back(std::get<std::string>(argument));
                               throw Engine::BridgeError("no codec");
                           });
    EXPECT_TRUE(TranceClipRecorder::IsSupported(Host()));

    const Tests::LogWatch warnings("no codec");
    // Nothing is recorded yet, so this call must not reach the phone. The list below would
    // otherwise hold a second set of arguments.
    Recorder.Share("Rien encore");
    MakeClip();
    Recorder.Share("Regarde !");
    EXPECT_THAT(given, ElementsAre("android.app.Activity", RawPath.string(), "KOVALUNE · Personne n'est dedans",
                                   "Regarde !", "Partager ma transe"));
    EXPECT_EQ(warnings.Count(), 1u);
}

TEST_F(Clip, TheDesktopMakesAVideoThatFollowsTheStampsWhateverANewRunDoes) {
    Seconds(0.5);
    // Three frames of 190 milliseconds leave gaps that an even rate of 12 a second would smooth
    // away.
    Host().SetFrameSeconds(0.19); // a stumble, which the video must keep
    Frames(3);
    Host().SetFrameSeconds(1.0 / 30);
    MakeClip();
    std::string times;
    // Read before sharing, because the steps during the encoding replace the raw file. Six
    // decimals match the form in which ffprobe prints times: 190 becomes 0.190000.
    for (const int stamp : Raw().Stamps())
        times += fmt::format("{:.6f}\n", stamp / 1000.0);

    Share([&] {
        EXPECT_THAT(Host().OpenedAddresses(), testing::IsEmpty()) << "the frame does not wait for the video";
        // Ignored while a video is being made: there is one video in the end, and the clipboard
        // keeps the first text.
        Recorder.Share("Un second appui");
        // Deletes the raw file and records another in its place. The video must still have the
        // frame times of the first.
        Recorder.NewRun();
        Film();
        MakeClip();
    });
    ASSERT_EQ(MadeVideos().size(), 1u);
    const fs::path video = MadeVideos().front();
    EXPECT_EQ(video.extension(), ".mp4");
    EXPECT_EQ(Probe(video, "stream=codec_name,width,height,pix_fmt"), "h264\n640\n288\nyuv420p\n");
    EXPECT_EQ(Probe(video, "frame=pts_time"), times);
    EXPECT_EQ(Host().Clipboard(), "Regarde !");
    EXPECT_THAT(Host().OpenedAddresses(),
                ElementsAre(testing::AllOf(testing::StartsWith("file:///"),
                                           testing::EndsWith("/Mes%20vid%C3%A9os%3B%20%24%28x%29"))));

    const fs::path still = Host().App().CacheFolder / "still.png";
    Engine::Programs::Run({"ffmpeg", "-i", video, "-frames:v", "1", still});
    const Engine::Image picture = Engine::Image::LoadPng(still);
    // Rows of this image count from the bottom, so 280 of 288 lies near the top, where the red is,
    // and 5 lies in the blue below.
    EXPECT_GT(picture.At(20, 280).R, 240);
    EXPECT_GT(picture.At(20, 5).B, 240);
    // Red and blue hold hardly any green, so strongly green pixels can only belong to the light
    // lettering laid over them.
    const auto isLettering = [](Engine::Pixel pixel) { return pixel.G > 200; };
    EXPECT_GT(std::ranges::count_if(picture.Pixels(), isLettering), 1000) << "the watermark";
}

TEST_F(Clip, AVideoThatCannotBeMadeIsLoggedAndNothingIsOpened) {
    const Tests::LogWatch warnings("[Clip] Partage impossible : ");
    MakeClip();
    // First failure: the folder cannot be created because a file has its name.
    Engine::Files::Write(Videos, "a file in the folder's place");
    Share();
    fs::remove(Videos);
    // Second failure: the header survives, but 1000 bytes are far fewer than the 69124 of the
    // first record.
    fs::resize_file(RawPath, 1000);
    Share();
    // Third failure: the recorder still believes in its clip, but the file is gone.
    fs::remove(RawPath);
    Share();

    EXPECT_EQ(warnings.Count(), 3u);
    // The obstacle was removed above, so this shows that the two later failures leave no video
    // folder behind.
    EXPECT_FALSE(fs::exists(Videos));
    EXPECT_EQ(Host().Clipboard(), "");
    EXPECT_THAT(Host().OpenedAddresses(), testing::IsEmpty());
}

}
}
