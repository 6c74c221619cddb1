/*
 * Checks draw order and the generated sprites by exact values. The depth tests turn a height into
 * an integer order, then follow one moving object whose renderers share that order. The sprite
 * tests compare pointers to see when a drawing is reused, and read single pixels through At, with
 * points given as fractions of the sprite's width.
 */
#include "Scripts/Core/DepthSort.h"
#include "Scripts/Core/ProceduralSprites.h"
#include "Scripts/Core/YSorted.h"
#include "Tests/Support/Stage.h"

#include <gtest/gtest.h>

namespace Kovalune::Core {
namespace {

using namespace ProceduralSprites;
using Engine::Color;
using Engine::Pixel;
using Engine::Vec2;

// Both axes are scaled by the width, so this suits square sprites. The cast cuts off the fraction,
// and a coordinate of 1 would land one pixel past the edge.
Pixel At(const Engine::Sprite* sprite, Vec2 point) {
    const glm::ivec2 pixel(point * static_cast<float>(sprite->Resolution().Width));
    return sprite->Pixels().At(pixel.x, pixel.y);
}

TEST(DepthSort, LowerIsNearerWithTiesToEvenAndWithinTheFixedLayers) {
    EXPECT_EQ(DepthSort::Order(1.5f), -150);
    // -0.625 gives 62.5, which rounds to the even 62 before the 3 is added. Below, -37.5 goes to
    // the even -38.
    EXPECT_EQ(DepthSort::Order(-0.625f, 3), 65);
    EXPECT_EQ(DepthSort::Order(0.375f), -38);
    EXPECT_EQ(DepthSort::Order(1e30f), -20000);
    // The height's share is held at 20000 first and the offset of 7 is added after, so parts of
    // one object keep their order even at the limit.
    EXPECT_EQ(DepthSort::Order(-500, 7), 20007);
}

TEST(DepthSort, AGroupFollowsItsObjectAndOutlivesItsParts) {
    Tests::Stage stage;
    Engine::Object& figure = stage.Scene().Create("Figure").SetPosition({0, 1});
    auto& lost = figure.CreateChild("Corps").Add<Engine::SpriteRenderer>();
    auto& shadow = figure.CreateChild("Ombre").Add<Engine::SpriteRenderer>();
    auto& group = figure.Add<YSorted>();
    group.Track(lost, 0);
    group.Track(shadow, -1);
    // No frame has run yet: tracking alone must set the order, here -100 for height 1 and -1 for
    // the offset.
    EXPECT_EQ(shadow.Order(), -101);

    lost.Object().Destroy();
    figure.SetPosition({0, -2});
    stage.Frames(2);
    EXPECT_EQ(shadow.Order(), 199);
}

TEST(ProceduralSprites, AreDrawnOncePerName) {
    EXPECT_EQ(Disc(), Disc());
    EXPECT_EQ(Disc()->Size(), Vec2(1));
    EXPECT_EQ(Ring(0.05f), Ring(0.054f));
    EXPECT_NE(Ring(0.05f), Ring(0.06f));
    // Alpha plays no part in a statuette's identity, so these two colours share one sprite.
    EXPECT_EQ(Statuette({1, 0, 0, 1}), Statuette({1, 0, 0, 0.5f}));
    EXPECT_NE(Statuette({1, 0, 0}), Statuette({0, 1, 0}));
}

TEST(ProceduralSprites, HaveTheirShapesUpright) {
    constexpr Pixel White{255, 255, 255, 255};
    EXPECT_EQ(At(Disc(), {0.5f, 0.5f}), White);
    EXPECT_EQ(At(Disc(), {0, 0}), Pixel());
    EXPECT_EQ(At(Ring(0.1f), {0.5f, 0.5f}), Pixel());
    EXPECT_EQ(At(Ring(0.1f), {0.5f, 0.97f}), White);
    // Halfway from the centre to the edge, the glow has fallen to a quarter of 255.
    EXPECT_NEAR(At(SoftGlow(), {0.75f, 0.5f}).A, 64, 3);

    // A ring is a mask like the others: its edges are grey where a pixel is partly covered, never smoothed further.
    const Engine::Sprite* ring = Ring(0.06f);
    EXPECT_EQ(ring->Resolution().Width, Size);
    int edges = 0;
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            const Pixel pixel = ring->Pixels().At(x, y);
            ASSERT_TRUE(pixel.R == pixel.A && pixel.G == pixel.A && pixel.B == pixel.A) << x << ", " << y;
            edges += pixel.A != 0 && pixel.A != 255 ? 1 : 0;
        }
    }
    EXPECT_GT(edges, 0);

    const Engine::Sprite* spirit = ShadowWithEyes({0.2f, 0.2f, 0.8f}, Color::White());
    // The eye is at height 0.58 and plain body at 0.42, so a sprite drawn upside down would fail
    // both lines.
    EXPECT_EQ(At(spirit, {0.38f, 0.58f}), White);
    EXPECT_EQ(At(spirit, {0.38f, 0.42f}), (Pixel{51, 51, 204, 255}));
    EXPECT_EQ(At(spirit, {0.5f, 0.04f}), (Pixel{82, 82, 255, 255}));

    const Engine::Sprite* statuette = Statuette({1, 1, 1});
    EXPECT_EQ(At(statuette, {0.5f, 0.07f}).A, 0);
    EXPECT_EQ(At(statuette, {0.68f, 0.1f}).A, 255);
    EXPECT_EQ(At(statuette, {0.65f, 0.6f}).A, 0);

    EXPECT_EQ(At(Cowrie(), {0.5f, 0.5f}), (Pixel{64, 46, 31, 255}));
    EXPECT_EQ(At(Cowrie(), {0.9f, 0.5f}).A, 0);
}

TEST(ProceduralSprites, StripesTurnCounterClockwiseFromTheLeft) {
    const Color colors[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    const Pixel pixels[] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}};
    const Engine::Sprite* disc = StripedDisc(colors, 8);
    EXPECT_EQ(disc->Name(), "striped_8_FF0000-00FF00-0000FF");
    for (int sector = 0; sector < 8; ++sector) {
        // The half sector aims at the middle of a stripe, away from its blended edges: sector 0 is
        // read at 202.5 degrees. Eight sectors over three colours end on green, next to the first
        // red.
        const float angle = Engine::Pi + (static_cast<float>(sector) + 0.5f) * Engine::TwoPi / 8;
        EXPECT_EQ(At(disc, 0.5f + 0.3f * Engine::Direction(angle)), pixels[sector % 3]) << sector;
    }
}

}
}
