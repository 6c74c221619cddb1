/*
 * Packs the arguments of a call into a request record, has `Post` write it as JSON, and lets
 * `ServerConnection::Send` deliver it and read the answer into the reply record named in the call.
 * The failure texts come from `Wording` throughout. Nothing is caught or kept here, so a
 * `ServerException` goes on to whoever awaits the task.
 */
#include "Scripts/App/Online/GameClient.h"

namespace Kovalune::App::Online {

using namespace Run::Online;
using Engine::Task;

template <typename Reply, typename Request>
Task<Reply> GameClient::Post(std::string path, Request request) {
    // Not a coroutine: the JSON text is built before `Send` is entered, so `request` need not
    // outlive this call.
    return _server.Send<Reply>(Engine::HttpMethod::Post, std::move(path), Engine::ToJson(std::move(request)), Wording);
}

Task<AccountResponse> GameClient::Register(const std::string& playerId, const std::string& code, int nameTitle,
                                           int namePlace) {
    return Post<AccountResponse>("game/account/register", AccountRequest{playerId, code, nameTitle, namePlace});
}

Task<SaveResponse> GameClient::Save(const std::string& playerId, const std::string& code, const std::string& save) {
    return Post<SaveResponse>("game/account/save", SaveRequest{playerId, code, save});
}

Task<AccountResponse> GameClient::Restore(const std::string& code) {
    return Post<AccountResponse>("game/account/restore", RestoreRequest{code});
}

// Shares its request record with `Register`; the path alone tells the server which of the two is
// meant.
Task<AccountResponse> GameClient::Rename(const std::string& playerId, const std::string& code, int nameTitle,
                                         int namePlace) {
    return Post<AccountResponse>("game/account/name", AccountRequest{playerId, code, nameTitle, namePlace});
}

Task<ScoreResponse> GameClient::Submit(const std::string& playerId, const std::string& code, const std::string& board,
                                       int score) {
    return Post<ScoreResponse>("game/ranks/submit", ScoreRequest{playerId, code, board, score});
}

Task<BoardResponse> GameClient::Board(const std::string& board, const std::string& playerId,
                                      const std::vector<std::string>& friends) {
    return Post<BoardResponse>("game/ranks/board", BoardRequest{board, playerId, friends});
}

Task<ReleaseInfo> GameClient::LatestRelease() {
    // The empty body makes `Exchange` leave out the content type.
    return _server.Send<ReleaseInfo>(Engine::HttpMethod::Get, "game/app/version", {}, Wording);
}

Task<TelemetryResponse> GameClient::Telemetry(std::vector<TelemetryEvent> events) {
    return Post<TelemetryResponse>("game/telemetry", TelemetryBatch{std::move(events)});
}

}
