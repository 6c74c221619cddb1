/*
 * Reads shrunken copies of the screen back through a ring of requests that starts at `_oldest`.
 * Request queues an entry without a fence, Capture copies the frame into a pixel buffer and sets
 * the fence, and Deliver polls the fences in order and hands the pixels over. A null fence thus
 * marks a read that has not started.
 */
#include "Engine/Graphics/ScreenReader.h"

#include "Engine/Base/Log.h"
#include "Engine/Graphics/Gpu/Gl.h"

namespace Engine {

ScreenReader::~ScreenReader() {
    // glDeleteSync ignores null, so entries without a fence need no test.
    for (const Read& read : _reads)
        glDeleteSync(static_cast<GLsync>(read.Fence));
}

void ScreenReader::Request(PixelSize size, const Owner& owner, Completion completion) {
    if (_count == _reads.size()) {
        completion({});
        return;
    }
    Read& read = Queued(_count++);
    read.Size = size;
    read.Requester = owner.Sign();
    read.Complete = std::move(completion);
}

void ScreenReader::Deliver() {
    while (_count > 0 && Queued(0).Fence != nullptr) {
        GLenum status = GL_WAIT_FAILED;
        {
            const Gpu::DriverTime driver(_gpu);
            // A timeout of 0 makes this a poll, and the flush bit sees to it that the fence
            // reaches the device and can signal.
            status = glClientWaitSync(static_cast<GLsync>(Queued(0).Fence), GL_SYNC_FLUSH_COMMANDS_BIT, 0);
        }
        if (status == GL_TIMEOUT_EXPIRED)
            return;
        // The entry leaves the ring only afterwards, so a Request made inside the completion
        // cannot overwrite it.
        Finish(Queued(0), status != GL_WAIT_FAILED);
        _oldest = (_oldest + 1) % _reads.size();
        --_count;
    }
}

void ScreenReader::Capture(const RenderTarget& screen) {
    for (std::size_t i = 0; i < _count; ++i)
        if (Queued(i).Fence == nullptr)
            Start(Queued(i), screen);
}

void ScreenReader::Start(Read& read, const RenderTarget& screen) {
    const Gpu::DriverTime driver(_gpu);
    if (!_shrink)
        _shrink = _gpu.LoadShader("Copy", "SHRINK");
    _small.Resize(read.Size, TextureFormat::Bytes);
    _gpu.DrawInto(_small, Blend::Replace);
    // A quarter of a small pixel in texture coordinates: 0.0025 for a width of 100.
    const Vec2 reach = 0.25f / Vec2(read.Size.Width, read.Size.Height);
    _shrink->Use().Set("source", screen.Contents(), 0).Set("reach", reach.x, reach.y, 0, 0);
    _gpu.DrawFullScreen();

    if (_spares.empty()) {
        read.Buffer = {GpuName(GpuName::Kind::Buffer)};
    } else {
        read.Buffer = std::move(_spares.back());
        _spares.pop_back();
    }
    glBindBuffer(GL_PIXEL_PACK_BUFFER, read.Buffer.Name.Get());
    const std::size_t bytes = read.Size.Area() * sizeof(Pixel);
    // Storage is allocated only when the size differs; a new buffer starts at 0 bytes.
    if (std::exchange(read.Buffer.Bytes, bytes) != bytes)
        glBufferData(GL_PIXEL_PACK_BUFFER, static_cast<GLsizeiptr>(bytes), nullptr, GL_STREAM_READ);
    // With a pack buffer bound, the null pointer is an offset into it, and the copy is queued
    // instead of waited for.
    glReadPixels(0, 0, read.Size.Width, read.Size.Height, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
    read.Fence = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
}

void ScreenReader::Finish(Read& read, bool succeeded) {
    const void* pixels = nullptr;
    {
        const Gpu::DriverTime driver(_gpu);
        // A fence left here would make Capture pass over the slot's next request as already
        // started.
        glDeleteSync(static_cast<GLsync>(std::exchange(read.Fence, nullptr)));
        glBindBuffer(GL_PIXEL_PACK_BUFFER, read.Buffer.Name.Get());
        if (succeeded)
            pixels =
                glMapBufferRange(GL_PIXEL_PACK_BUFFER, 0, static_cast<GLsizeiptr>(read.Buffer.Bytes), GL_MAP_READ_BIT);
    }
    try {
        if (const Completion complete = std::exchange(read.Complete, nullptr); read.Requester.IsAlive())
            complete({static_cast<const Pixel*>(pixels), pixels ? read.Size.Area() : 0});
    } catch (...) {
        // Swallowed so that the buffer is still unmapped and returned to the spares.
        Log::Exception(std::current_exception(), "a screen read-back");
    }
    if (pixels != nullptr)
        glUnmapBuffer(GL_PIXEL_PACK_BUFFER);
    glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
    _spares.push_back(std::exchange(read.Buffer, {}));
}

}
