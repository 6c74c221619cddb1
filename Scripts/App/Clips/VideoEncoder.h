#pragma once

#include <filesystem>
#include <string>

namespace Kovalune::App::Clips {

class RawClipReader;

/// Makes a video of a raw clip, with the ffmpeg program.
namespace VideoEncoder {

struct Watermark {
    std::string Text;
    std::filesystem::path Font;
};

bool IsAvailable();

/// Writes an H.264 MP4 whose frames follow the clip's stamps. It never replaces a file: the name gets a number when
/// it is taken. It takes about a second, so it is for another thread. Throws on failure, and then leaves no video.
void Encode(RawClipReader& clip, const Watermark& watermark, const std::filesystem::path& video);

}

}
