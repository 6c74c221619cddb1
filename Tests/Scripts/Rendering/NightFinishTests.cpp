/*
 * Renders small scenes off screen and reads pixels back to check bloom, vignette, highlights and
 * the night veil. The fixture puts a NightFinish into the scene's render settings, and its tests
 * add blocks, change the settings and take a shot; the last two tests use no fixture.
 */
#include "Engine/Graphics/Lights.h"
#include "Scripts/Rendering/NightFinish.h"
#include "Scripts/Rendering/NightFinishPass.h"
#include "Scripts/Rendering/NightVeil.h"
#include "Tests/Support/Studio.h"

namespace Tests {

using namespace Engine;
using namespace Kovalune::Rendering;

namespace {

class NightFinishTest : public testing::Test {
protected:
    NightFinishTest() { _settings.Finish = std::make_shared<NightFinish>(); }

    Studio _studio{256};
    RenderSettings& _settings = _studio.Scene().System<RenderSettings>();
};

TEST_F(NightFinishTest, ABrightSpotBloomsAndADimOneDoesNot) {
    _studio.AddBlock({48, 48, 32, 32}, Color::White());
    _studio.AddBlock({176, 176, 32, 32}, {0.4f, 0.4f, 0.4f, 1});
    // x = 88 lies 8 pixels to the right of the white block, which ends at 80, so any red there
    // later has to come from the bloom.
    EXPECT_EQ(_studio.Shot().At(88, 64).R, 0);
    EXPECT_EQ(_studio.Renderer().Stats().DrawCalls, 2);

    _settings.Bloom = {.Intensity = 2, .Threshold = 0.7f, .Tint = {1, 0, 0, 1}};
    const Image shot = _studio.Shot();
    EXPECT_GT(shot.At(88, 64).R, 40);
    EXPECT_EQ(shot.At(88, 64).G, 0);
    // 8 pixels beyond the grey block: its 0.4 is under the 0.7 threshold, so it must spread almost
    // nothing.
    EXPECT_LT(shot.At(216, 192).R, 10);
    EXPECT_EQ(_studio.Renderer().Stats().DrawCalls, 7);
}

TEST_F(NightFinishTest, KeepsTheMiddleTonesAndDarkensTheCorners) {
    _studio.AddBlock({0, 0, 256, 256}, {0.6f, 0.4f, 0.2f, 1});
    _settings.Vignette = {.Intensity = 0.4f, .Smoothness = 0.5f};
    const Image shot = _studio.Shot();
    EXPECT_THAT(shot.At(128, 128), IsRgb(153, 102, 52));
    EXPECT_LT(shot.At(2, 253).R, 60);
}

TEST_F(NightFinishTest, LightBeyondWhiteStillShowsItsDetail) {
    _studio.Scene().Create("Blaze").Add<GlobalLight>(Color::White(), 3.0f);
    _studio.AddBlock({0, 0, 128, 256}, {0.6f, 0.6f, 0.6f, 1}, Material::Lit);
    _studio.AddBlock({128, 0, 128, 256}, {0.8f, 0.8f, 0.8f, 1}, Material::Lit);
    const Image shot = _studio.Shot();
    // Lit at 3.0, the greys reach 1.8 and 2.4. Plain clipping at 1 would make both halves equal,
    // so a gap of more than 6 levels shows that the range is compressed.
    EXPECT_LT(shot.At(64, 128).R + 6, shot.At(192, 128).R);
}

TEST(NightFinishPass, SizesItsGlowAndBoundsItsSpread) {
    EXPECT_EQ(NightFinishPass::GlowSize({1080, 2400}, 0), (PixelSize{270, 600}));
    // Level 0 is a quarter of the screen and each further level a quarter of the last, rounded
    // down: 270x600, 67x150, 16x37. A side that would reach 0 stays at 1, as 3 / 16 does below.
    EXPECT_EQ(NightFinishPass::GlowSize({1080, 2400}, 2), (PixelSize{16, 37}));
    EXPECT_EQ(NightFinishPass::GlowSize({3, 100}, 1), (PixelSize{1, 6}));
    // Inputs outside the range are held at its ends, giving 0.05 squared and 0.95 squared.
    EXPECT_NEAR(NightFinishPass::Spread(-1), 0.0025, 1e-6);
    EXPECT_NEAR(NightFinishPass::Spread(7), 0.9025, 1e-6);
}

TEST(NightVeil, TintsLitSpritesOnlyAndLifts) {
    Studio studio;
    studio.AddBlock({0, 0, 32, 64}, Color::White(), Material::Lit);
    studio.AddBlock({32, 0, 32, 64}, Color::White(), Material::Unlit);
    NightVeil::Set(studio.Scene(), {0, 0.5f, 1, 0.5f});
    // These are the values of a half-and-half mix in linear light: red (1 + 0) / 2 = 0.5 encodes
    // to 188, and green (1 + 0.214) / 2 = 0.607 encodes to 204.
    EXPECT_THAT(studio.Shot().At(8, 8), IsRgb(188, 204, 255));
    EXPECT_THAT(studio.Shot().At(40, 8), IsRgb(255, 255, 255));
    NightVeil::Set(studio.Scene(), Color::Clear());
    EXPECT_THAT(studio.Shot().At(8, 8), IsRgb(255, 255, 255));
}

}

}
