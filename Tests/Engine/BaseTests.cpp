/*
 * Pins down the random generator and the text hash, the handling of UTF-8 text, and the way queued
 * input is dealt out to frames.
 */
#include "Engine/Base/Random.h"
#include "Engine/Base/Text.h"
#include "Engine/Input/Input.h"

#include <gtest/gtest.h>

namespace Engine {

// Ranked nights are made from these two: a change here gives every device a different night.
TEST(Random, TheGeneratorAndTheHashArePinned) {
    Random random(42);
    for (const std::uint32_t published : {0xa15c02b7u, 0x7b47f409u, 0xba1d3330u})
        EXPECT_EQ(random.NextBits(), published);
    // The draws continue one stream, so their order matters. The 32 bits are scaled to the range,
    // not divided for a remainder: 0x83d2f293 is 0.5149 of 2^32, which gives 514.
    EXPECT_EQ(random.Next(1000), 514);             // from 0x83d2f293
    EXPECT_EQ(random.Real(), 0xbfa478 * 0x1p-24f); // from 0xbfa4784b
    // The upper bound is excluded: 0.7966 of a width of 20 is 15.9, cut to 15, and -10 + 15 = 5.
    EXPECT_EQ(random.Next(-10, 10), 5);            // from 0xcbed606e

    EXPECT_EQ(StableHash("foobar"), static_cast<std::int32_t>(0xbf9cf968u));
    EXPECT_EQ(StableHash("é"), 0x1e9de8c1);
}

TEST(Text, WorksOnCharactersAndSurvivesBadBytes) {
    EXPECT_EQ(Text::Truncate("Kutɔnu", 4), "Kutɔ");
    EXPECT_EQ(Text::Length("Gèlèdè"), 6);
    EXPECT_EQ(Text::ToUpper("Hèvioso ɔ"), "HÈVIOSO Ɔ");
    EXPECT_EQ(Text::Trim("\u00a0 a é\t\n"), "a é");
    EXPECT_EQ(Text::Trim("  "), "");
    // A lead byte whose continuation is missing.
    EXPECT_FALSE(Text::IsValid("a\xc3"));
    EXPECT_EQ(Text::ToLower("A\xff"), "a\uFFFD");
}

TEST(InputQueue, AClickShorterThanAFrameIsNotLost) {
    InputQueue queue;
    // A live view: the same reference shows each new frame.
    const InputState& input = queue.State();
    queue.Press({1, 2});
    queue.Release({3, 4});
    queue.MovePointer({9, 9});
    queue.PressKey(Key::Back);

    queue.BeginFrame();
    EXPECT_TRUE(input.WentDown && input.IsPressed && input.HasKey(Key::Back));
    // The pointer is where the press took place, although it had moved on before the frame began.
    EXPECT_EQ(input.Pointer, Vec2(1, 2));
    queue.BeginFrame();
    EXPECT_TRUE(input.WentUp && !input.IsPressed && !input.HasKey(Key::Back));
    EXPECT_EQ(input.Pointer, Vec2(3, 4));
    queue.BeginFrame();
    EXPECT_FALSE(input.WentUp || input.WentDown);
    EXPECT_EQ(input.Pointer, Vec2(9, 9));
}

}
