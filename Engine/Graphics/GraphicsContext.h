#pragma once

#include <memory>

namespace Engine {

/// An OpenGL ES 3.0 context. A process may have several, so whoever draws makes its own current first.
class GraphicsContext {
public:
    /// A context that needs no display. Throws when the system has none to give.
    static std::unique_ptr<GraphicsContext> CreateOffscreen();

    virtual ~GraphicsContext() = default;
    virtual void MakeCurrent() = 0;
};

}
