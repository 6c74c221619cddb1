/*
 * Takes a path and a body to the text of a successful reply, and turns a reply without success
 * into a `ServerException`. `Exchange` does this work for the `Send` template, which then parses
 * the text into a record.
 */
#include "Scripts/App/Online/ServerConnection.h"

#include "Engine/Base/Text.h"
#include "Engine/Net/HttpClient.h"
#include "Engine/Scene/Scene.h"
#include "Scripts/Run/Online/OnlineSettings.h"
#include "Scripts/Run/Online/ServerRecords.h"
#include "Scripts/Run/Online/SitePages.h"

namespace Kovalune::App::Online {

namespace {

/// The server's own message, when it sent one.
std::optional<std::string> ExplainedError(std::string_view text) {
    // An empty body or an HTML error page stops here and is never parsed.
    if (!text.starts_with('{'))
        return std::nullopt;
    try {
        const std::string message = Engine::FromJson<Run::Online::ServerError>(text).Error;
        // A blank message counts as none, so that the caller's own wording is used.
        if (Engine::Text::Trim(message).empty())
            return std::nullopt;
        return Run::Online::Shown(message);
    } catch (const Engine::JsonError&) {
        return std::nullopt;
    }
}

}

bool ServerConnection::IsAvailable() const {
    // The null test comes first; `FunctionUrl` relies on it before it follows the pointer.
    return _settings && _settings->IsConfigured();
}

std::string ServerConnection::FunctionUrl(std::string_view path) const {
    return IsAvailable() ? Run::Online::SitePages::Page(_settings->FunctionsUrl, path) : "";
}

Engine::Task<std::string> ServerConnection::Exchange(Engine::HttpMethod method, std::string path, std::string body,
                                                     ServerWording wording) {
    if (!IsAvailable())
        throw ServerException("Le jeu n'est pas encore relié à son serveur.", false);

    Engine::HttpRequest request{
        .Method = method, .Url = FunctionUrl(path), .Body = std::move(body), .TimeoutSeconds = TimeoutSeconds};
    if (!request.Body.empty())
        request.ContentType = "application/json";
    const Engine::Task<Engine::HttpReply> sending = _scene.System<Engine::HttpClient>().Send(std::move(request));
    Engine::HttpReply reply = co_await sending;

    if (reply.IsSuccess())
        co_return std::move(reply.Body);
    if (reply.Outcome == Engine::HttpOutcome::ConnectionFailed)
        throw ServerException(std::string(wording.Offline), true);
    // A status of 503 with an empty body gives "Le serveur du jeu ne répond pas (erreur 503)."; a
    // usable server message replaces that whole text. The status is kept either way.
    throw ServerException(
        ExplainedError(reply.Body).value_or(fmt::format("{} (erreur {}).", wording.Unreachable, reply.Status)), false,
        reply.Status);
}

}
