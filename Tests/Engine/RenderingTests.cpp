/*
 * Draws small scenes in a Studio and checks single pixels of the result, from light, order and
 * blending to the atlas, baked sheets, trails, the camera and reading the screen back. A test adds
 * blocks or sprites, takes a Shot and compares colours, with y counted from the bottom. Several
 * tests also count draw calls or atlas pages, since a scene can look right and still have been
 * drawn in more steps than it should. The window and the letterbox are checked at the end without
 * a studio.
 */
#include "Engine/Base/Files.h"
#include "Engine/Base/TemporaryFolder.h"
#include "Engine/Graphics/Lights.h"
#include "Engine/Graphics/RenderSettings.h"
#include "Engine/Graphics/SpriteAtlas.h"
#include "Engine/Graphics/TrailRenderer.h"
#include "Engine/Host/Window.h"
#include "Tests/Support/LogWatch.h"
#include "Tests/Support/Studio.h"

#include <zstd.h>

namespace Tests {

using namespace Engine;

namespace {

constexpr Color Red{1, 0, 0, 1};
constexpr Color Green{0, 1, 0, 1};
constexpr Color Blue{0, 0, 1, 1};

/// 16 pixels square, pivot at the bottom left: red there, green to its right, blue above it, white in the far corner.
Sprite Quarters() {
    Image image(16, 16);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            constexpr std::array<Pixel, 4> Colors{
                {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 255}}};
            // The index is 0 or 1 for the column plus 0 or 2 for the row: (12, 4) gives 1, green.
            image.At(x, y) = Colors[x / 8 + y / 8 * 2];
        }
    }
    return {"quarters", image, {0, 0}, 1};
}

TEST(Rendering, LightsBrightenLitSpritesOnly) {
    Studio studio;
    const Color grey{0.5f, 0.5f, 0.5f, 1};
    studio.AddBlock({0, 0, 32, 64}, grey, Material::Lit);
    studio.AddBlock({32, 0, 32, 64}, grey, Material::Unlit);
    EXPECT_THAT(studio.Shot().At(30, 16), IsRgb(128, 128, 128)) << "no light at all";

    studio.Scene().Create("Night").Add<GlobalLight>(Blue, 0.25f);
    auto& lamp = studio.Scene().Create("Lamp").SetPosition({30, 16}).Add<PointLight>(Red, 2.0f, 24.0f);
    const Image shot = studio.Shot();
    // 128 is about 0.216 in linear light. Doubled, it shows as roughly 176, and 160 leaves room
    // for the light to fall off around the lamp.
    EXPECT_GT(shot.At(30, 16).R, 160) << "twice the light of day";
    // 32 above the lamp, which reaches 24, so the night alone is left: a quarter of 0.216 is
    // 0.054, which shows as 66.
    EXPECT_THAT(shot.At(30, 48), IsRgb(0, 0, 66));
    // Nearer to the lamp, but on the unlit block.
    EXPECT_THAT(shot.At(33, 16), IsRgb(128, 128, 128));

    lamp.SetEnabled(false);
    EXPECT_THAT(studio.Shot().At(30, 16), IsRgb(0, 0, 66));
}

TEST(Rendering, SortsByOrderThenByCreationInOneDraw) {
    Studio studio;
    auto& top = studio.AddBlock({0, 0, 16, 64}, Red, Material::Unlit, 30000);
    auto& older = studio.AddBlock({0, 0, 48, 64}, Green, Material::Lit, -1);
    studio.AddBlock({0, 0, 32, 64}, Blue, Material::Unlit, -1);
    studio.AddBlock({0, 0, 64, 64}, Color::White(), Material::Lit, -32000);
    // Switching a renderer off and on must not make it the newest of its order. If it did, green
    // would cover blue at x = 24.
    older.SetEnabled(false);
    older.SetEnabled(true);

    const Image shot = studio.Shot();
    EXPECT_THAT(shot.At(8, 8), IsRgb(255, 0, 0));
    EXPECT_THAT(shot.At(24, 8), IsRgb(0, 0, 255));
    EXPECT_THAT(shot.At(40, 8), IsRgb(0, 255, 0));
    EXPECT_THAT(shot.At(56, 8), IsRgb(255, 255, 255));
    // Lit and unlit blocks of any order share one draw call.
    EXPECT_EQ(studio.Renderer().Stats().DrawCalls, 1);

    top.Object().Destroy();
    older.SetOrder(0);
    EXPECT_THAT(studio.Shot().At(8, 8), IsRgb(0, 255, 0));
    older.Object().SetActive(false);
    EXPECT_THAT(studio.Shot().At(8, 8), IsRgb(0, 0, 255));
}

TEST(Rendering, BlendsInLinearLightWithoutADarkFringe) {
    Studio studio;
    studio.AddBlock({0, 0, 64, 8}, Color::White().WithAlpha(0.5f));
    studio.AddBlock({0, 32, 64, 32}, Color::White());
    Image edge(2, 1);
    edge.At(0, 0) = {255, 255, 255, 255};
    // Two texels stretched over 64 pixels, one white and one left as the image made it. Between
    // them colour and alpha are interpolated, and a colour not weighted by its alpha would darken
    // the white block behind.
    const Sprite stretched("edge", edge, {0, 0}, 1.0f / 32);
    studio.AddSprite(stretched, {0, 32});

    const Image shot = studio.Shot();
    // Half of full light is 188 when encoded for the screen. Blending the encoded values would
    // give 128.
    EXPECT_THAT(shot.At(8, 4), IsRgb(188, 188, 188));
    for (int x = 0; x < 64; ++x)
        ASSERT_THAT(shot.At(x, 48), IsRgb(255, 255, 255)) << x;
}

TEST(Rendering, FinePatternsShrinkToTheirMean) {
    Image stripes(128, 128, {0, 0, 0, 255});
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x)
            if (x % 8 < 4)
                stripes.At(x, y) = {255, 255, 255, 255};
    // 13 texels fall on one pixel, more than a whole stripe pattern of 8, and the shift of 0.3
    // below keeps pixels and texels out of step. Half white and half black in linear light is
    // again 188.
    const Sprite sprite("stripes", stripes, {0, 0}, 13);
    Studio studio;
    studio.AddSprite(sprite, {0.3f, 0});

    const Image shot = studio.Shot();
    // The sprite runs from 0.3 to about 10.1, so these columns stay clear of its edges.
    for (int x = 2; x < 8; ++x)
        EXPECT_THAT(shot.At(x, 4), IsRgb(188, 188, 188)) << x;
}

TEST(Rendering, MirrorsAboutThePivotAndTilesFromTheCorner) {
    const Sprite sprite = Quarters();
    Studio studio;
    auto& renderer = studio.AddSprite(sprite, {20, 20});
    renderer.SetFlipX(true);
    // Mirrored about the pivot at x = 20, the sprite covers 4 to 20, with green in the outer half.
    EXPECT_THAT(studio.Shot().At(8, 24), IsRgb(0, 255, 0));
    renderer.SetFlipY(true);
    // Now 4 to 20 in both directions, and what was above the pivot is below it.
    EXPECT_THAT(studio.Shot().At(16, 8), IsRgb(0, 0, 255));

    renderer.SetFlipX(false);
    renderer.SetFlipY(false);
    renderer.SetTiledSize({38, 22});
    const Image shot = studio.Shot();
    EXPECT_THAT(shot.At(20 + 16 + 12, 24), IsRgb(0, 255, 0));
    // 37 = 2 × 16 + 5 and 21 = 16 + 5, so this is texel (5, 5) of a tile, in the red quarter. A
    // third tile squeezed into the remaining 6 would show its right half here.
    EXPECT_THAT(shot.At(20 + 37, 20 + 21), IsRgb(255, 0, 0)) << "the last tile is cut, not squeezed";
    EXPECT_THAT(shot.At(20 + 38, 20 + 21), IsRgb(0, 0, 0));
}

TEST(Rendering, ATileIsBorderedByItsOppositeEdge) {
    const Image tile = Quarters().Pixels();
    for (const AtlasCell::Detail detail : AtlasCell::Details) {
        // Tiled along X alone. Both texels checked are in the cell's first row, which is border
        // below the tile: it takes after the tile's bottom row, where wrapping along Y would bring
        // blue and white.
        const std::vector<Pixel> cell = AtlasCell::Make(tile, {.X = true, .Y = false}, detail);
        EXPECT_THAT(cell[AtlasCell::Border - 1], IsRgb(0, 255, 0));
        EXPECT_THAT(cell[AtlasCell::Border], IsRgb(255, 0, 0));
    }
}

/// So large that each takes a page of the atlas, side by side, each in a shade of red of its own. `sprites` must
/// outlive the studio.
void AddPageSizedSprites(Studio& studio, std::deque<Sprite>& sprites, int count) {
    for (int i = 0; i < count; ++i) {
        const Pixel color{static_cast<std::uint8_t>(30 * i + 40), 0, 0, 255};
        studio.AddSprite(sprites.emplace_back("large", Image(520, 520, color), Vec2(0, 0), 1.0f), {8 * i, 0});
    }
}

void ExpectPageSizedSprites(const Image& shot, int count) {
    for (int i = 0; i < count; ++i)
        EXPECT_THAT(shot.At(8 * i + 4, 8), IsRgb(30 * i + 40, 0, 0)) << i;
}

TEST(Rendering, TheAtlasMakesRoomWithinTheFrame) {
    constexpr int Count = 6;
    std::deque<Sprite> sprites;
    Studio studio;
    AddPageSizedSprites(studio, sprites, Count);
    // The very first shot has to be complete, with no frame allowed for the atlas to catch up.
    ExpectPageSizedSprites(studio.Shot(), Count);
}

TEST(Rendering, TheAtlasTakesTheRoomThatTheSceneAsksForAndGivesItBack) {
    constexpr int Count = SpriteAtlas::UsualPages + 1;
    std::deque<Sprite> sprites;
    Studio studio;
    AddPageSizedSprites(studio, sprites, Count);
    // Takes a new shot with each call, so the order of the calls below is part of the test.
    const auto drawsInOneGo = [&] {
        ExpectPageSizedSprites(studio.Shot(), Count);
        return studio.Renderer().Stats().DrawCalls == 1;
    };

    studio.Scene().System<RenderSettings>().AtlasPages = Count;
    EXPECT_TRUE(drawsInOneGo()) << "the room was there from the first frame";
    studio.Scene().System<RenderSettings>().AtlasPages = 0;
    // Back at its usual size the atlas is one page short. The frame still comes out right, but in
    // more than one draw.
    EXPECT_FALSE(drawsInOneGo()) << "the room was given back";
    EXPECT_TRUE(drawsInOneGo()) << "what the frame needed beyond the usual is kept";
}

TEST(Rendering, TheAtlasGrowsByWhatTheFrameLacks) {
    for (const std::size_t count : {SpriteAtlas::UsualPages + 1, SpriteAtlas::UsualPages + 2}) {
        std::deque<Sprite> sprites;
        Studio studio;
        SCOPED_TRACE(count);
        AddPageSizedSprites(studio, sprites, static_cast<int>(count));
        ExpectPageSizedSprites(studio.Shot(), static_cast<int>(count));
        // One missing page adds one and two add two; the atlas does not grow by more than it was
        // short of.
        EXPECT_EQ(studio.Renderer().Atlas().Pages(), count);
    }
}

TEST(Rendering, PicturesMakeWayForOthersAndComeBack) {
    constexpr int Count = 40; // many times what the atlas holds
    const auto shade = [](int i) { return static_cast<std::uint8_t>(6 * i + 10); };
    std::deque<Sprite> sprites;
    for (int i = 0; i < Count; ++i) {
        // Sides from 200 to 699 in mixed order, so that the space freed by one picture seldom
        // suits the next.
        const int side = 200 + i * 137 % 500;
        sprites.emplace_back("passing", Image(side, side, {shade(i), 0, 0, 255}), Vec2(0, 0), 1.0f);
    }
    const Sprite steady = Quarters();
    Studio studio;
    // Drawn in every frame, and so it must keep its place while the others come and go.
    studio.AddSprite(steady, {0, 0}).SetOrder(1);
    auto& left = studio.AddSprite(sprites[0], {0, 0});
    auto& right = studio.AddSprite(sprites[0], {32, 0});

    for (int frame = 0; frame < 2 * Count; ++frame) {
        const int first = frame % Count;
        // 7 and 40 have no common factor, so this too visits all the pictures, but in another
        // order than `first`.
        const int second = frame * 7 % Count;
        left.SetSprite(&sprites[first]);
        right.SetSprite(&sprites[second]);
        const Image shot = studio.Shot();
        ASSERT_THAT(shot.At(12, 4), IsRgb(0, 255, 0)) << frame;
        ASSERT_THAT(shot.At(24, 40), IsRgb(shade(first), 0, 0)) << frame;
        ASSERT_THAT(shot.At(40, 40), IsRgb(shade(second), 0, 0)) << frame;
        ASSERT_EQ(studio.Renderer().Stats().DrawCalls, 1) << "the atlas was emptied and the frame drawn again";
    }
}

TEST(Rendering, BakedArtIsNamedInDataAndDrawn) {
    const auto read = [](std::string_view text) {
        std::vector<const Sprite*> frames;
        const JsonDocument document(text);
        JsonMapper json = document.Reader(&GameAssets());
        MapJson(json, frames);
        return frames;
    };
    // A single text names a whole animation and yields its frames in order, numbered from 00.
    EXPECT_EQ(read(R"("spirit/owl")").at(1)->Name(), "spirit/owl/01");
    EXPECT_THROW(read(R"("spirit/nobody")"), JsonError);
    EXPECT_THROW(read(R"(["prop/nothing"])"), JsonError);

    // The list that was read is gone after this line, but it held pointers to sprites that the
    // assets own.
    const Sprite& ground = *read(R"(["ground/Sand"])").at(0);
    Studio studio;
    studio.Camera().SetBackground(Blue);
    studio.AddSprite(ground, {32.3f, 31.6f}).SetTiledSize({70, 70});
    const Image shot = studio.Shot();
    for (const Pixel pixel : shot.Pixels())
        ASSERT_GT(pixel.R, pixel.B) << "the background shows between two tiles";
}

TEST(Rendering, ASheetThatIsMissingOrDamagedIsReportedOnceAndSkipped) {
    constexpr PixelSize Size{8, 8};
    // A whole cell is its palette, then an index for each texel of every level: all of them green.
    const auto packed = [&](std::ptrdiff_t beyondTheCell) {
        std::vector<Pixel> palette(AtlasCell::PaletteSize);
        palette[0] = {0, 255, 0, 255};
        std::string plain(reinterpret_cast<const char*>(palette.data()), palette.size() * sizeof(Pixel));
        // Index 0 is the green entry set above. A negative difference works too, since unsigned
        // sizes wrap around and come out one byte shorter.
        plain.resize(plain.size() + AtlasCell::TexelCount(Size) + beyondTheCell, '\0');
        std::string bytes(ZSTD_compressBound(plain.size()), '\0');
        // The buffer had room for the worst case and is cut to the bytes that were really written.
        bytes.resize(ZSTD_compress(bytes.data(), bytes.size(), plain.data(), plain.size(), 1));
        return bytes;
    };
    const struct {
        const char* Name;
        std::optional<std::string> Bytes;
    } sheets[] = {
        {"whole", packed(0)},  {"missing", std::nullopt}, {"unpacked", std::string(500, 'x')},
        {"short", packed(-1)}, {"long", packed(1)},
    };
    const TemporaryFolder folder;
    for (const auto& sheet : sheets) {
        SCOPED_TRACE(sheet.Name);
        const std::filesystem::path path = folder / fmt::format("{}.sheet", sheet.Name);
        if (sheet.Bytes)
            Files::Write(path, *sheet.Bytes);
        // For the missing file any length will do, as there is nothing to read.
        const std::size_t end = sheet.Bytes ? sheet.Bytes->size() : 10;
        const Sprite sprite(sheet.Name, Sprite::Baked{path, {0, end, end}, Size}, {0, 0}, 1);
        const LogWatch errors(path.filename().string());
        Studio studio;
        studio.AddBlock({0, 0, 64, 64}, Blue);
        studio.AddSprite(sprite, {0, 0});
        // Several frames are drawn, yet a damaged sheet may be logged just once.
        studio.Frames(2);
        const bool isWhole = sheet.Bytes == sheets[0].Bytes;
        // The blue block behind shows where the sprite is skipped.
        EXPECT_THAT(studio.Shot().At(4, 4), isWhole ? IsRgb(0, 255, 0) : IsRgb(0, 0, 255));
        EXPECT_EQ(errors.Count(), isWhole ? 0 : 1);
    }
}

TEST(Rendering, ATrailNarrowsBreaksAndWearsAway) {
    Studio studio;
    Object& runner = studio.Scene().Create("Runner");
    auto& trail = runner.Add<TrailRenderer>(TrailRenderer::Look{.HeadWidth = 20, .Colors = {{0.5f, Red}, {1, Blue}}});
    for (int x = 0; x < 60; ++x) {
        // Emission pauses from x = 30 to 40, which must leave a gap in the trail and not a
        // straight bridge.
        trail.SetEmitting(x < 30 || x > 40);
        runner.SetPosition({x, 32});
        studio.Frames();
    }
    const Image shot = studio.Shot();
    // 4 above the middle line: near the head the trail is wider than 8, while at x = 12, some 47
    // frames older, it has become narrower than that and has turned blue.
    EXPECT_THAT(shot.At(56, 36), IsRgb(255, 0, 0));
    EXPECT_THAT(shot.At(35, 32), IsRgb(0, 0, 0));
    EXPECT_GT(shot.At(12, 32).B, 100);
    EXPECT_THAT(shot.At(12, 36), IsRgb(0, 0, 0));

    trail.SetEmitting(false);
    studio.Seconds(1.1);
    EXPECT_THAT(studio.Shot().At(56, 32), IsRgb(0, 0, 0));
}

TEST(Rendering, ACameraThatIsOffDrawsNothingButStillConverts) {
    Studio studio;
    studio.AddBlock({0, 0, 64, 64}, Red);
    Camera& camera = studio.Camera();
    camera.SetEnabled(false);
    EXPECT_THAT(studio.Shot().At(8, 8), IsRgb(0, 0, 0));

    studio.Host().SetScreenSize({100, 200});
    camera.SetOrthographicSize(8);
    // Sixteen units over 200 pixels make 0.08 a pixel, so the view is 8 wide and starts at (28,
    // 24). The point (34, 28) is then 6 / 0.08 = 75 across and 4 / 0.08 = 50 up.
    EXPECT_EQ(camera.ScreenToWorld({0, 200}), Vec2(28, 40));
    EXPECT_EQ(camera.WorldToScreen({34, 28}), Vec2(75, 50));
}

TEST(Rendering, ReadsTheScreenBackLaterSmallAndUpright) {
    Studio studio;
    studio.AddBlock({0, 0, 64, 32}, {0.8f, 0.4f, 0.2f, 1});
    ScreenReader& reader = *studio.Host().ScreenReadBack();
    const Owner recorder;
    std::vector<Pixel> frame;
    // The temporary owner dies at the end of this statement, before any frame is drawn, so its
    // callback must not run.
    reader.Request({16, 8}, Owner(), [](auto) { ADD_FAILURE() << "its owner is gone"; });
    reader.Request({16, 8}, recorder, [&](auto pixels) { frame.assign(pixels.begin(), pixels.end()); });
    studio.Frames();
    EXPECT_TRUE(frame.empty());

    // Added after the requested frame was drawn. If the later frame were read instead, the last
    // pixel would be green.
    studio.AddBlock({0, 0, 64, 64}, Green);
    studio.Frames();
    ASSERT_EQ(frame.size(), 16 * 8);
    // The first pixel is the bottom left one and the last is the top right one, above the block.
    EXPECT_THAT(frame.front(), IsRgb(204, 102, 51));
    EXPECT_THAT(frame.back(), IsRgb(0, 0, 0));
}

TEST(Rendering, TwoGamesDrawInTurnAndAShotSurvivesAPng) {
    Studio first;
    first.AddBlock({0, 0, 64, 32}, Red);
    {
        Studio second;
        second.AddBlock({0, 0, 64, 64}, Green);
        // Drawing one game must leave the other's state intact, and the first must still draw once
        // the second is destroyed.
        first.Frames();
        EXPECT_THAT(second.Shot().At(8, 8), IsRgb(0, 255, 0));
        first.Frames();
    }
    const TemporaryFolder folder;
    first.Shot().SavePng(folder / "shot.png");
    const Image loaded = Image::LoadPng(folder / "shot.png");
    EXPECT_THAT(loaded.At(8, 8), IsRgb(255, 0, 0));
    EXPECT_THAT(loaded.At(8, 56), IsRgb(0, 0, 0));
}

TEST(Window, RefusesToOpenWhereNobodyCouldSeeIt) {
    const auto open = [] {
        // These could let a window open by another way than the X display, which is set to one
        // that does not exist.
        for (const char* variable : {"SDL_VIDEODRIVER", "WAYLAND_DISPLAY"})
            unsetenv(variable);
        setenv("DISPLAY", "/nowhere:0", 1);
        try {
            const Window window("Kovalune", std::nullopt);
        } catch (const DisplayError& error) {
            fmt::print(stderr, "{}", error.what());
            // Ends the child at once, without running exit handlers. If the window did open,
            // `open` would return and the check would fail.
            std::_Exit(1);
        }
    };
    GTEST_FLAG_SET(death_test_style, "threadsafe"); // in a process of its own, for the sake of the environment
    EXPECT_EXIT(open(), testing::ExitedWithCode(1), "^no display to open a window on [^\n]*$");
}

TEST(Letterbox, KeepsTheShapeAndCentresIt) {
    const Letterbox wide = Letterbox::Fit({500, 1000}, {800, 600});
    // The height decides: 600 high makes 300 wide, and half of the remaining 500 is 250. In the
    // second case the width decides, leaving 100 below.
    EXPECT_EQ(std::tuple(wide.Left, wide.Bottom, wide.Size), std::tuple(250, 0, PixelSize{300, 600}));
    const Letterbox tall = Letterbox::Fit({500, 1000}, {200, 600});
    EXPECT_EQ(std::tuple(tall.Left, tall.Bottom, tall.Size), std::tuple(0, 100, PixelSize{200, 400}));
}

}

}
