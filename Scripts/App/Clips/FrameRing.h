#pragma once

#include "Engine/Graphics/Image.h"

#include <memory>

namespace Kovalune::App::Clips {

/// The last frames that were filmed, in I420. Each new one takes the place of the oldest.
class FrameRing {
public:
    struct Frame {
        float Time; ///< Game time.
        std::span<const std::uint8_t> Picture;
    };

    /// Both sides must be even.
    FrameRing(Engine::PixelSize size, int capacity);

    Engine::PixelSize Size() const { return _size; }

    /// `pixels` are a whole picture, rows from the bottom up.
    void Add(float time, std::span<const Engine::Pixel> pixels);
    void Clear() { _next = _filled = 0; }

    /// How many frames are less than `seconds` older than the newest, which counts too.
    int RecentFrames(float seconds) const;

    /// The newest frame is 0, the one before it 1.
    Frame FromNewest(int age) const;

private:
    int Capacity() const { return static_cast<int>(_times.size()); }
    std::span<std::uint8_t> Slot(int slot) const;

    Engine::PixelSize _size;
    std::unique_ptr<std::uint8_t[]> _frames;
    std::vector<float> _times;
    int _next = 0;
    int _filled = 0;
};

}
