/*
 * Makes an OpenGL ES 3 context on EGL's surfaceless platform, for drawing into framebuffer objects
 * instead of a window. Construction either leaves the new context current on the calling thread or
 * throws, and callers see it only through the base interface.
 */
#include "Engine/Graphics/GraphicsContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <array>
#include <stdexcept>

namespace Engine {

namespace {

class OffscreenContext final : public GraphicsContext {
public:
    OffscreenContext() : _display(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr)) {
        constexpr std::array<EGLint, 3> Version{EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
        // A failure at any step leaves `_context` at EGL_NO_CONTEXT, so the single check below
        // covers them all.
        if (eglInitialize(_display, nullptr, nullptr) == EGL_TRUE && eglBindAPI(EGL_OPENGL_ES_API) == EGL_TRUE)
            _context = eglCreateContext(_display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, Version.data());
        if (_context == EGL_NO_CONTEXT)
            throw std::runtime_error("OpenGL ES 3.0 is not available for drawing without a window");
        MakeCurrent();
    }

    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

    /// The display stays open, as every context of the process shares it.
    ~OffscreenContext() override {
        // EGL puts off destroying a context while it is current, so it is released first.
        eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(_display, _context);
    }

    void MakeCurrent() override {
        if (eglGetCurrentContext() != _context)
            eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, _context);
    }

private:
    EGLDisplay _display;
    EGLContext _context = EGL_NO_CONTEXT;
};

}

std::unique_ptr<GraphicsContext> GraphicsContext::CreateOffscreen() {
    return std::make_unique<OffscreenContext>();
}

}
