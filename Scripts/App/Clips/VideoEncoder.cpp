/*
 * Turns a raw clip into an MP4 by running ffmpeg in a temporary folder. Encode puts the
 * watermark's text, its font and the bare pictures there, under the names that the command and its
 * filter use. The uneven frame times travel in the command itself, as a formula. The finished
 * video is then copied to its destination under a name not yet taken.
 */
#include "Scripts/App/Clips/VideoEncoder.h"

#include "Engine/Base/Files.h"
#include "Engine/Base/Programs.h"
#include "Engine/Base/TemporaryFolder.h"
#include "Scripts/App/Clips/RawClip.h"

#include <fmt/format.h>

namespace Kovalune::App::Clips::VideoEncoder {

namespace fs = std::filesystem;

namespace {

constexpr const char* Program = "ffmpeg";

/// Doubled first, so that the watermark is sharp.
constexpr const char* Finish = "scale=2*iw:2*ih:flags=lanczos,"
                               "drawtext=fontfile=font.otf:textfile=watermark.txt:expansion=none:fontsize=28:"
                               "fontcolor=0xFFF4DC:shadowcolor=black@0.8:shadowx=2:shadowy=2:x=(w-tw)/2:y=h-th-44";

/// Writes the bare pictures, and gives the formula of frame N's time, in milliseconds.
std::string Unpack(RawClipReader& clip, const fs::path& file) {
    std::ofstream pictures;
    // Set before opening, so that a failed open, write or close throws instead of leaving a short
    // file for ffmpeg.
    pictures.exceptions(std::ios::failbit | std::ios::badbit);
    pictures.open(file, std::ios::binary);

    std::string timing = "0";
    std::string picture;
    for (int frame = 0; frame < clip.Header().Frames; ++frame) {
        // Only the term of the current frame is not zero. Stamps 0, 83, 170 give
        // 0+eq(N,0)*0+eq(N,1)*83+eq(N,2)*170, which is 83 for frame 1.
        timing += fmt::format("+eq(N,{})*{}", frame, clip.Read(picture));
        pictures << picture;
    }
    // Closed by hand, because a flush that fails in the destructor would go unnoticed.
    pictures.close();
    return timing;
}

std::vector<std::string> Command(const ClipHeader& clip, const std::string& timing) {
    // Order matters to ffmpeg: options before -i describe the bare pictures, which have no header
    // of their own, and those after it apply to the output.
    const std::pair<const char*, std::string> options[] = {
        {"-loglevel", "error"},
        {"-f", "rawvideo"},
        {"-pixel_format", "yuv420p"},
        {"-video_size", fmt::format("{}x{}", clip.Size.Width, clip.Size.Height)},
        {"-framerate", std::to_string(clip.Fps)},
        {"-i", "pictures.yuv"},

        {"-vf", fmt::format("settb=1/1000,setpts='{}',{}", timing, Finish)},
        {"-fps_mode", "passthrough"},
        {"-enc_time_base", "1:1000"},
        {"-c:v", "libx264"},
        {"-preset", "veryfast"},
        {"-crf", "18"},
        {"-bf", "0"},      // reordered frames would give an unevenly timed video a wrong length
        {"-threads", "2"}, // the game goes on meanwhile
        {"-colorspace", "smpte170m"},
        {"-color_range", "tv"},
        {"-movflags", "+faststart"},
    };
    std::vector<std::string> command{Program};
    for (const auto& [name, value] : options)
        command.insert(command.end(), {name, value});
    command.emplace_back("video.mp4");
    return command;
}

void Deliver(const fs::path& made, const fs::path& wanted) {
    fs::create_directories(wanted.parent_path());
    fs::path video = wanted;
    // The number is always added to the wanted stem: if a.mp4 and a-2.mp4 exist, the next is
    // a-3.mp4.
    for (int number = 2; fs::exists(video); ++number)
        video.replace_filename(fmt::format("{}-{}{}", wanted.stem().string(), number, wanted.extension().string()));
    try {
        Engine::Files::Write(video, Engine::Files::Read(made));
    } catch (const fs::filesystem_error&) {
        // Half a video is not left behind. The error code keeps a failed removal from replacing
        // the first exception, which is passed on.
        std::error_code ignored;
        fs::remove(video, ignored);
        throw;
    }
}

}

bool IsAvailable() {
    return Engine::Programs::IsInstalled(Program);
}

void Encode(RawClipReader& clip, const Watermark& watermark, const fs::path& video) {
    // Everything goes by a fixed name in a folder of our own, so no text or path is ever read as ffmpeg's syntax.
    const Engine::TemporaryFolder work;
    Engine::Files::Write(work / "watermark.txt", watermark.Text);
    fs::copy_file(watermark.Font, work / "font.otf");
    // Reads the clip to its end, and must come before the command, which needs both the file and
    // the formula.
    const std::string timing = Unpack(clip, work / "pictures.yuv");
    Engine::Programs::Run(Command(clip.Header(), timing), work.Path());
    Deliver(work / "video.mp4", video);
}

}
