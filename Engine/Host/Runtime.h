#pragma once

#include "Engine/Host/Host.h"
#include "Engine/Scene/Scene.h"

namespace Engine {

/// Runs a scene on a host, frame by frame.
class Runtime {
public:
    static constexpr double FarewellSeconds = 2;

    /// The host and the assets must outlive the runtime.
    Runtime(Host& host, Assets& assets) : _host(host), _scene(host, assets) {}

    Engine::Scene& Scene() { return _scene; }

    /// Input; fixed steps; updates; coroutines; late updates; interface; drawing; freeing.
    void Frame();

    /// Plays frames until the host quits, then calls `Quit`.
    void Run();

    /// Tells the scene that the app is ending, then gives its last requests `FarewellSeconds` to finish.
    void Quit();

private:
    void Deliver(AppEvent event);

    Host& _host;
    Engine::Scene _scene;
    std::vector<AppEvent> _events;
};

}
