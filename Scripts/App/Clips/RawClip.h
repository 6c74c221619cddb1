#pragma once

#include "Engine/Graphics/Image.h"

#include <array>
#include <fstream>

/// The raw clip file: "KCLP", the width, the height, the frame rate and the frame count; then, for each frame, its
/// stamp in milliseconds and its picture in I420. Numbers are 32-bit little-endian.
namespace Kovalune::App::Clips {

/// A picture's three planes: Y at full size, then U and V at half the width and half the height.
inline std::size_t I420Bytes(Engine::PixelSize size) {
    return size.Area() * 3 / 2;
}

struct ClipHeader {
    Engine::PixelSize Size;
    int Fps = 0;
    int Frames = 0;
};

/// Every failure throws `std::filesystem::filesystem_error`.
class RawClipWriter {
public:
    /// Makes a new file rather than truncating the old one, which an encoder may still be reading.
    RawClipWriter(std::filesystem::path file, const ClipHeader& header);

    /// A stamp that is not later than the one before is moved to a millisecond after it. The last frame closes the
    /// file.
    void Write(int stampMs, std::span<const std::uint8_t> picture);

    int Written() const { return _written; }
    bool IsComplete() const { return _written == _toWrite; }

private:
    void WriteNumber(std::int32_t number);
    void Check() const;

    std::filesystem::path _path;
    std::array<char, 64 * 1024> _buffer; // before the stream, which flushes into the file from it
    std::ofstream _file;
    int _written = 0;
    int _toWrite;
    int _lastStampMs = -1;
};

/// It holds the file open, so the clip may be deleted or replaced meanwhile. Throws on a file that is no whole clip.
class RawClipReader {
public:
    explicit RawClipReader(const std::filesystem::path& file);

    const ClipHeader& Header() const { return _header; }

    /// Gives the next frame's stamp, and its picture in `picture`.
    int Read(std::string& picture);

private:
    std::int32_t ReadNumber();
    void Expect(bool sound) const;

    std::ifstream _file;
    ClipHeader _header;
};

}
