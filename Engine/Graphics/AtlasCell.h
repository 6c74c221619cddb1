#pragma once

#include "Engine/Graphics/Image.h"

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

PixelSize LevelSize(PixelSize picture, int level);
std::size_t TexelCount(PixelSize picture);
std::vector<Pixel> Make(const Image& picture, Wrap wrap);
/// The picture of that size that `cell` was made from, give or take rounding.
Image Picture(std::span<const Pixel> cell, PixelSize size);

}
