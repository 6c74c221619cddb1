#pragma once

#include "Engine/Base/Owner.h"
#include "Engine/Graphics/Gpu/Gpu.h"

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace Engine {

/// Brings small copies of the screen back into memory, without ever waiting for the graphics device.
class ScreenReader {
public:
    /// The pixels, rows from the bottom up, valid during the call; none when the read failed.
    using Completion = std::function<void(std::span<const Pixel>)>;

    static constexpr std::size_t MostInFlight = 6;

    explicit ScreenReader(Gpu& gpu) : _gpu(gpu) { _spares.reserve(MostInFlight); }
    ScreenReader(const ScreenReader&) = delete;
    ScreenReader& operator=(const ScreenReader&) = delete;
    ~ScreenReader();

    /// Asks for the next frame that is drawn, scaled to `size`. Completions come in order, on the main thread, a frame
    /// or more later, and not at all once `owner` is gone. With too many in flight the read fails at once.
    void Request(PixelSize size, const Owner& owner, Completion completion);

    /// For the renderer, before a frame: completes the reads that have come back.
    void Deliver();
    /// For the renderer, after a frame: starts the reads that were asked for.
    void Capture(const RenderTarget& screen);

private:
    /// Where the device puts a read's pixels. It goes back to the spares once they have been delivered, so that there
    /// are only as many as there were reads under way at once.
    struct PackBuffer {
        GpuName Name;
        std::size_t Bytes = 0;
    };

    struct Read {
        PixelSize Size;
        LifeSign Requester;
        Completion Complete;
        PackBuffer Buffer;     // from the start of the read
        void* Fence = nullptr; // likewise
    };

    Read& Queued(std::size_t index) { return _reads[(_oldest + index) % _reads.size()]; }
    void Start(Read& read, const RenderTarget& screen);
    void Finish(Read& read, bool succeeded);

    Gpu& _gpu;
    std::optional<Shader> _shrink; // compiled by the first read
    RenderTarget _small;
    std::array<Read, MostInFlight> _reads;
    std::vector<PackBuffer> _spares;
    std::size_t _oldest = 0;
    std::size_t _count = 0;
};

}
