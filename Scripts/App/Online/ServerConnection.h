#pragma once

#include "Engine/Base/Json.h"
#include "Engine/Base/Task.h"
#include "Engine/Net/Http.h"
#include "Scripts/App/Online/ServerException.h"
#include "Scripts/Run/Online/ServerRecords.h"

#include <optional>

namespace Engine {
class Scene;
}

namespace Kovalune::Run::Online {
struct OnlineSettings;
}

namespace Kovalune::App::Online {

/// How a request's failures are told to the player. Both texts must be constants.
struct ServerWording {
    std::string_view Offline;     ///< The whole message when no connection could be made.
    std::string_view Unreachable; ///< The start of the message when the server answered badly.
};

/// Sends one JSON request and reads one JSON reply: no retry, no queue and no cache.
class ServerConnection : public Engine::Owner {
public:
    static constexpr double TimeoutSeconds = 20;

    /// The settings may be null. They must outlive the connection, which reads them afresh for each request.
    ServerConnection(Engine::Scene& scene, const Run::Online::OnlineSettings* settings)
        : _scene(scene), _settings(settings) {}

    bool IsAvailable() const;

    /// Empty when there is no server.
    std::string FunctionUrl(std::string_view path) const;

    /// `body` is JSON, or empty for a GET. Fails with a `ServerException`. A reply that its record does not admit
    /// (see `Run::Online::Admit`) is unreadable.
    template <typename Reply>
    Engine::Task<Reply> Send(Engine::HttpMethod method, std::string path, std::string body, ServerWording wording) {
        const Engine::Task<std::string> exchange = Exchange(method, std::move(path), std::move(body), wording);
        const std::string text = co_await exchange;
        std::optional<Reply> reply;
        try {
            reply = Engine::FromJson<Reply>(text);
        } catch (const Engine::JsonError&) {
            // left empty: unreadable
        }
        if constexpr (requires(Reply & record) { Admit(record); }) {
            if (reply && !Admit(*reply))
                reply.reset();
        }
        if (!reply)
            throw ServerException(std::string(wording.Unreachable) + " (réponse illisible).", false);
        co_return std::move(*reply);
    }

private:
    /// Gives the text of a successful reply.
    Engine::Task<std::string> Exchange(Engine::HttpMethod method, std::string path, std::string body,
                                       ServerWording wording);

    Engine::Scene& _scene;
    const Run::Online::OnlineSettings* _settings;
};

}
