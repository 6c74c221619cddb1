/*
 * Turns a picture into the texels of an atlas cell, and back. `Make` picks the reduced size, has
 * `LargestLevel` resample the picture with its border, then lets `Halve` shrink that for each
 * further mip level, encoding every level to bytes in turn. The averaging is done on linear,
 * premultiplied light, so transparent pixels do not bleed their colour into their neighbours.
 * `Picture` goes the other way, from the largest level alone.
 */
#include "Engine/Graphics/AtlasCell.h"

#include <algorithm>
#include <cmath>

namespace Engine::AtlasCell {

namespace {

/// Red, green and blue in linear light, multiplied by the alpha that follows them.
using Light = std::array<float, 4>;

/// The sRGB curve in both directions, tabulated: glyphs and shapes are converted in the middle of a frame.
class SrgbTables {
public:
    SrgbTables() {
        for (std::size_t byte = 0; byte < _linear.size(); ++byte) {
            const float value = static_cast<float>(byte) / 255;
            _linear[byte] = value <= 0.04045f ? value / 12.92f : std::pow((value + 0.055f) / 1.055f, 2.4f);
        }
        std::size_t byte = 0;
        // Gives each step the byte whose linear value is nearest, changing over halfway between
        // two neighbours. The curve only rises, so `byte` never has to go back and one walk fills
        // the table.
        for (std::size_t step = 0; step <= Steps; ++step) {
            while (byte < 255 && static_cast<float>(step) / Steps > (_linear[byte] + _linear[byte + 1]) / 2)
                ++byte;
            _encoded[step] = static_cast<std::uint8_t>(byte);
        }
    }

    Light Decode(Pixel pixel) const {
        const float alpha = static_cast<float>(pixel.A) / 255;
        return {_linear[pixel.R] * alpha, _linear[pixel.G] * alpha, _linear[pixel.B] * alpha, alpha};
    }

    Pixel Encode(const Light& light) const {
        return {_encoded[Nearest(light[0] * Steps)], _encoded[Nearest(light[1] * Steps)],
                _encoded[Nearest(light[2] * Steps)], static_cast<std::uint8_t>(Nearest(light[3] * 255))};
    }

    Pixel Unpremultiply(Pixel texel) const {
        const float alpha = static_cast<float>(texel.A) / 255;
        // Rounding to bytes can leave a colour slightly above its alpha, so the quotient is capped
        // at 1. The same test avoids dividing by zero: a texel with alpha 0 comes back as white
        // with alpha 0.
        const auto straight = [&](std::uint8_t byte) { return _linear[byte] < alpha ? _linear[byte] / alpha : 1; };
        return Encode({straight(texel.R), straight(texel.G), straight(texel.B), alpha});
    }

private:
    static constexpr std::size_t Steps = 8191; // fine enough to tell the darkest bytes apart
    // Rounds to nearest for values from 0 up: 2.4 gives 5 / 2 = 2, and 2.6 gives 6 / 2 = 3. Light
    // must stay within [0, 1], or the index leaves the table.
    static std::size_t Nearest(float value) { return static_cast<std::size_t>(static_cast<int>(2 * value + 1) / 2); }

    std::array<float, 256> _linear{};
    std::array<std::uint8_t, Steps + 1> _encoded{};
};

const SrgbTables& Srgb() {
    // Built on first use and shared from then on.
    static const SrgbTables tables;
    return tables;
}

/// The two columns, or rows, of the picture that a column of the cell is made of.
struct Source {
    int First;
    int Second;
    float SecondShare;
};

// Lists, for each column or row of the cell, which two of the picture to blend. Those outside the
// picture, in the border or the padding, repeat the opposite side when it wraps and the nearest
// edge otherwise: with a length of 4, -1 reads 3 or 0.
std::vector<Source> Sources(int cellLength, int reducedLength, int length, bool wraps) {
    std::vector<Source> sources;
    for (int at = -Border; at < cellLength - Border; ++at) {
        const int inside =
            wraps ? (at % reducedLength + reducedLength) % reducedLength : std::clamp(at, 0, reducedLength - 1);
        // Maps centre to centre. Reducing 8 to 4, position 1 lands on 1.5 * 2 - 0.5 = 2.5, an
        // equal blend of 2 and 3. At equal lengths it lands exactly on a pixel, and the share is
        // 0.
        const double center = (inside + 0.5) * length / reducedLength - 0.5;
        const int first = static_cast<int>(center);
        sources.push_back({first, std::min(first + 1, length - 1), static_cast<float>(center - first)});
    }
    return sources;
}

Light Mix(Light first, const Light& second, float secondShare) {
    for (std::size_t c = 0; c < first.size(); ++c)
        first[c] += (second[c] - first[c]) * secondShare;
    return first;
}

std::vector<Light> LargestLevel(const Image& picture, Wrap wrap, PixelSize reduced) {
    const SrgbTables& srgb = Srgb();
    const auto read = [&](const Source& column, int y) {
        const Light first = srgb.Decode(picture.At(column.First, y));
        // A share of 0 skips the second read, so at full detail each texel costs a single decode.
        return column.SecondShare == 0 ? first
                                       : Mix(first, srgb.Decode(picture.At(column.Second, y)), column.SecondShare);
    };

    const PixelSize size = LevelSize(reduced, 0);
    const std::vector<Source> columns = Sources(size.Width, reduced.Width, picture.Width(), wrap.X);
    std::vector<Light> level;
    level.reserve(size.Area());
    for (const Source& row : Sources(size.Height, reduced.Height, picture.Height(), wrap.Y)) {
        for (const Source& column : columns) {
            const Light first = read(column, row.First);
            level.push_back(row.SecondShare == 0 ? first : Mix(first, read(column, row.Second), row.SecondShare));
        }
    }
    return level;
}

/// Averages each 2 x 2 block, in place.
void Halve(std::vector<Light>& level, PixelSize halved) {
    const auto width = static_cast<std::size_t>(halved.Width);
    for (std::size_t target = 0; target < halved.Area(); ++target) {
        // A target row spans two source rows of twice the width, hence the 4. With a halved width
        // of 4, target 5 is row 1, column 1, and reads from 18 and 26. The source index is never
        // below the target, so no texel is overwritten before it is read.
        const std::size_t low = target / width * 4 * width + target % width * 2;
        const std::size_t high = low + 2 * width;
        for (std::size_t c = 0; c < 4; ++c)
            level[target][c] = (level[low][c] + level[low + 1][c] + level[high][c] + level[high + 1][c]) / 4;
    }
    level.resize(halved.Area());
}

}

PixelSize Reduced(PixelSize picture, Detail detail) {
    // Rounds up, so 5 becomes 3 and a side of 1 stays 1.
    return detail == Detail::Full ? picture : PixelSize{(picture.Width + 1) / 2, (picture.Height + 1) / 2};
}

PixelSize LevelSize(PixelSize picture, int level) {
    const auto side = [level](int length) {
        // Aligned before the shift, as `Halve` needs each level to be exactly half the one above.
        return ((length + 2 * Border + Alignment - 1) / Alignment * Alignment) >> level;
    };
    return {side(picture.Width), side(picture.Height)};
}

std::size_t TexelCount(PixelSize picture) {
    std::size_t count = 0;
    for (int level = 0; level < MipLevels; ++level)
        count += LevelSize(picture, level).Area();
    return count;
}

// The colour is multiplied in linear light and then encoded again, so the result differs from
// scaling the sRGB bytes.
Pixel Premultiply(Pixel straight) {
    return Srgb().Encode(Srgb().Decode(straight));
}

Pixel Unpremultiply(Pixel texel) {
    return Srgb().Unpremultiply(texel);
}

std::vector<Pixel> Make(const Image& picture, Wrap wrap, Detail detail) {
    const SrgbTables& srgb = Srgb();
    const PixelSize size = Reduced(picture.Size(), detail);
    std::vector<Light> lights = LargestLevel(picture, wrap, size);
    std::vector<Pixel> texels;
    texels.reserve(TexelCount(size));
    for (int level = 0; level < MipLevels; ++level) {
        // Halves the unrounded light of the level before, not its bytes, so rounding errors do not
        // add up from level to level.
        if (level > 0)
            Halve(lights, LevelSize(size, level));
        for (const Light& light : lights)
            texels.push_back(srgb.Encode(light));
    }
    return texels;
}

// `size` is the picture's size within the cell, after any reduction, since the row stride is
// worked out from it. The largest level comes first in `cell`, so no offset to it is needed.
Image Picture(std::span<const Pixel> cell, PixelSize size) {
    const int stride = LevelSize(size, 0).Width;
    Image picture(size.Width, size.Height);
    for (int y = 0; y < size.Height; ++y)
        for (int x = 0; x < size.Width; ++x)
            picture.At(x, y) = Srgb().Unpremultiply(cell[(y + Border) * stride + x + Border]);
    return picture;
}

}
