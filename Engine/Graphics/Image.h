#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace Engine {

/// An 8-bit sRGB colour with straight alpha.
struct Pixel {
    std::uint8_t R = 0;
    std::uint8_t G = 0;
    std::uint8_t B = 0;
    std::uint8_t A = 0;

    bool operator==(const Pixel&) const = default;
};

struct PixelSize {
    int Width = 0;
    int Height = 0;

    std::size_t Area() const { return static_cast<std::size_t>(Width) * static_cast<std::size_t>(Height); }
    bool operator==(const PixelSize&) const = default;
};

/// A picture in memory. As everywhere in the engine, y points up: row 0 is the bottom one.
class Image {
public:
    Image() = default;
    Image(int width, int height, Pixel fill = {}) : _size{width, height}, _pixels(_size.Area(), fill) {}

    /// Both throw when the file cannot be read or written.
    static Image LoadPng(const std::filesystem::path& file);
    void SavePng(const std::filesystem::path& file) const;

    int Width() const { return _size.Width; }
    int Height() const { return _size.Height; }
    PixelSize Size() const { return _size; }

    Pixel& At(int x, int y) { return _pixels[Index(x, y)]; }
    Pixel At(int x, int y) const { return _pixels[Index(x, y)]; }
    std::span<Pixel> Pixels() { return _pixels; }
    std::span<const Pixel> Pixels() const { return _pixels; }

private:
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * _size.Width + x; }

    PixelSize _size;
    std::vector<Pixel> _pixels;
};

}
