#pragma once

#include "Engine/Graphics/Image.h"

#include <array>

/// A picture as the atlas stores it: bordered, premultiplied in linear light, with its mip levels one after the other.
/// The baker writes cells ahead of time; sprites drawn in code get theirs when first shown.
namespace Engine::AtlasCell {

constexpr int MipLevels = 4;
/// Cells start and end on whole texels of the smallest level, so that no level mixes two pictures.
constexpr int Alignment = 1 << (MipLevels - 1);
/// Half a texel of the smallest level: as far as filtering reaches past the picture's edge.
constexpr int Border = Alignment / 2;

/// The axes along which the border continues from the opposite edge; along the others it repeats the nearest one.
struct Wrap {
    bool X = false;
    bool Y = false;
};

/// A picture that is shown small takes a cell of half its width and height: a quarter of the memory and of the loading.
enum class Detail { Full, Half };
inline constexpr std::array<Detail, 2> Details{Detail::Full, Detail::Half};

/// The least detail that looks the same when one pixel of the picture covers `scale` pixels of the screen.
constexpr Detail DetailFor(float scale) {
    constexpr float UnseenStretch = 1.12f;
    return 2 * scale < UnseenStretch ? Detail::Half : Detail::Full;
}

PixelSize Reduced(PixelSize picture, Detail detail);

// These two take the size that is in the cell, which is the reduced one.
PixelSize LevelSize(PixelSize picture, int level);
std::size_t TexelCount(PixelSize picture);

/// A baked cell is stored as this many colours, then the index of each texel's colour, all compressed together.
constexpr std::size_t PaletteSize = 256;

Pixel Premultiply(Pixel straight);
Pixel Unpremultiply(Pixel texel);

std::vector<Pixel> Make(const Image& picture, Wrap wrap, Detail detail);
/// The picture of that size that `cell` was made from, give or take rounding.
Image Picture(std::span<const Pixel> cell, PixelSize size);

}
