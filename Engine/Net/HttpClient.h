#pragma once

#include "Engine/Base/Task.h"
#include "Engine/Net/Http.h"

namespace Engine {

class Scene;

/// Shared between a request and whoever follows it.
struct HttpWatch {
    HttpProgress Progress;  ///< Brought up to date every frame.
    bool Cancelled = false; ///< Set it to end the request, as `HttpOutcome::Cancelled`, by the next frame.
};

/// Makes a scene's requests, over its host's network: `co_await scene.System<HttpClient>().Send(request)`.
class HttpClient {
public:
    explicit HttpClient(Scene& scene) : _scene(scene) {}

    /// Takes a frame at least. A failure is an outcome; only a download whose file cannot be made throws.
    /// The request is given up when the awaiting coroutine is cancelled.
    Task<HttpReply> Send(HttpRequest request, std::shared_ptr<HttpWatch> watch = nullptr);

    /// For an app that is ending: lets the requests under way finish, and those that follow from them, for that much
    /// real time at most. Downloads are not waited for.
    void Drain(double seconds);

private:
    Scene& _scene;
    std::shared_ptr<bool> _ticket = std::make_shared<bool>(); // each request worth waiting for holds a copy
};

}
