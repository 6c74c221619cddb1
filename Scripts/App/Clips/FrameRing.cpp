#include "Scripts/App/Clips/FrameRing.h"

#include "Scripts/App/Clips/RawClip.h"

#include <tbb/parallel_for.h>

namespace Kovalune::App::Clips {

using Engine::Pixel;

namespace {

constexpr int RowPairsPerBatch = 16;

/// One channel of BT.601 in limited range, in its usual integer form.
template <int Red, int Green, int Blue, int Offset>
std::uint8_t Channel(Pixel pixel) {
    return static_cast<std::uint8_t>(((Red * pixel.R + Green * pixel.G + Blue * pixel.B + 128) >> 8) + Offset);
}

/// Converts two rows at a time, turning the picture over: a video's rows run from the top.
struct RgbaToI420 {
    const Pixel* Rgba;
    std::uint8_t* Yuv;
    int Width;
    int Height;

    void Execute(int pair) const {
        const int width = Width; // a local, which no byte written below can alias: the loops are then vectorised
        const Pixel* upper = Rgba + (Height - 1 - 2 * pair) * width;
        std::uint8_t* y = Yuv + 2 * pair * width;
        std::uint8_t* u = Yuv + width * Height + pair * (width / 2);
        std::uint8_t* v = u + (width / 2) * (Height / 2);

        const auto luma = [](Pixel pixel) { return Channel<66, 129, 25, 16>(pixel); };
        std::transform(upper, upper + width, y, luma);
        std::transform(upper - width, upper, y + width, luma);
        for (int x = 0; x < width / 2; ++x) {
            const Pixel corner = upper[2 * x];
            u[x] = Channel<-38, -74, 112, 128>(corner);
            v[x] = Channel<112, -94, -18, 128>(corner);
        }
    }
};

}

// Left as the system gives it: a slot's memory is taken by the first frame that is filmed into it, and none is read
// before it is written.
FrameRing::FrameRing(Engine::PixelSize size, int capacity)
    : _size(size), _frames(std::make_unique_for_overwrite<std::uint8_t[]>(capacity * I420Bytes(size))),
      _times(capacity) {}

void FrameRing::Add(float time, std::span<const Pixel> pixels) {
    const RgbaToI420 job{pixels.data(), Slot(_next).data(), _size.Width, _size.Height};
    tbb::parallel_for(tbb::blocked_range(0, _size.Height / 2, RowPairsPerBatch), [&job](const auto& pairs) {
        for (int pair = pairs.begin(); pair != pairs.end(); ++pair)
            job.Execute(pair);
    });
    _times[_next] = time;
    _next = (_next + 1) % Capacity();
    _filled = std::min(_filled + 1, Capacity());
}

int FrameRing::RecentFrames(float seconds) const {
    int count = 0;
    while (count < _filled && FromNewest(0).Time - FromNewest(count).Time < seconds)
        ++count;
    return count;
}

FrameRing::Frame FrameRing::FromNewest(int age) const {
    const int slot = (_next + Capacity() - 1 - age) % Capacity();
    return {_times[slot], Slot(slot)};
}

std::span<std::uint8_t> FrameRing::Slot(int slot) const {
    return {_frames.get() + slot * I420Bytes(_size), I420Bytes(_size)};
}

}
