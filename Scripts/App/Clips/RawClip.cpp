/*
 * Writes and reads the raw clip file in one fixed order of numbers and pictures. The writer is
 * told the frame count at the start and closes the file itself after that many pictures. The
 * reader checks the header as it is built, then gives the frames in sequence, one per call.
 */
#include "Scripts/App/Clips/RawClip.h"

#include <bit>
#include <cerrno>

namespace Kovalune::App::Clips {

namespace {

static_assert(std::endian::native == std::endian::little, "numbers go into the file as they lie in memory");

constexpr auto Magic = std::bit_cast<std::int32_t>(std::array{'K', 'C', 'L', 'P'});
constexpr int LongestSide = 4096;

}

RawClipWriter::RawClipWriter(std::filesystem::path file, const ClipHeader& header)
    : _path(std::move(file)), _toWrite(header.Frames) {
    std::filesystem::create_directories(_path.parent_path());
    std::filesystem::remove(_path);
    // Set before opening, since a file stream may ignore a buffer given to it later.
    _file.rdbuf()->pubsetbuf(_buffer.data(), std::ssize(_buffer));
    _file.open(_path, std::ios::binary);
    // The reader's constructor takes these numbers in this same order.
    for (const std::int32_t number : {Magic, header.Size.Width, header.Size.Height, header.Fps, header.Frames})
        WriteNumber(number);
    Check();
}

void RawClipWriter::Write(int stampMs, std::span<const std::uint8_t> picture) {
    // Stamps strictly increase: 0, 0, 83 are written as 0, 1, 83. Starting from -1 lets the first
    // one be 0.
    _lastStampMs = std::max(_lastStampMs + 1, stampMs);
    WriteNumber(_lastStampMs);
    _file.write(reinterpret_cast<const char*>(picture.data()), std::ssize(picture));
    // Closing flushes the buffer, so it comes before the check, which then also catches a failed
    // flush.
    if (++_written == _toWrite)
        _file.close();
    Check();
}

void RawClipWriter::WriteNumber(std::int32_t number) {
    _file.write(reinterpret_cast<const char*>(&number), sizeof number);
}

void RawClipWriter::Check() const {
    if (!_file)
        throw std::filesystem::filesystem_error("cannot write", _path, {errno, std::generic_category()});
}

RawClipReader::RawClipReader(const std::filesystem::path& file) : _file(file, std::ios::binary) {
    Expect(ReadNumber() == Magic);
    for (int* number : {&_header.Size.Width, &_header.Size.Height, &_header.Fps, &_header.Frames}) {
        *number = ReadNumber();
        // One bound serves all four numbers, and stops a damaged header from asking for a huge
        // picture buffer.
        Expect(*number > 0 && *number <= LongestSide);
    }
}

int RawClipReader::Read(std::string& picture) {
    const int stampMs = ReadNumber();
    picture.resize(I420Bytes(_header.Size));
    Expect(_file.read(picture.data(), std::ssize(picture)).good());
    return stampMs;
}

std::int32_t RawClipReader::ReadNumber() {
    std::int32_t number = 0;
    Expect(_file.read(reinterpret_cast<char*>(&number), sizeof number).good());
    return number;
}

void RawClipReader::Expect(bool sound) const {
    if (!sound)
        throw std::runtime_error("the raw clip is missing or damaged");
}

}
