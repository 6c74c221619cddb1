/*
 * Offers the game server as typed calls: plain values go in, and the task yields a reply record.
 * The work is done by a borrowed `ServerConnection`, which must outlive this object. No account is
 * held here, which is why the id and the code are passed in by the caller.
 */
#pragma once

#include "Scripts/App/Online/ServerConnection.h"
#include "Scripts/Run/Online/ServerRecords.h"

namespace Kovalune::App::Online {

/// The game server's endpoints. Each fails with a `ServerException`; `code` is always the recovery code.
class GameClient {
public:
    // `ServerWording` holds views, so these must be literals, which last as long as the program.
    // The second has no full stop because the connection completes it, for instance with "
    // (réponse illisible).".
    static constexpr ServerWording Wording{
        "Pas de connexion internet. Le jeu réessaiera dès que ton téléphone sera connecté.",
        "Le serveur du jeu ne répond pas"};

    explicit GameClient(ServerConnection& server) : _server(server) {}

    // Tells whether a server is configured, not whether the network is up: a call may still fail
    // as offline.
    bool IsAvailable() const { return _server.IsAvailable(); }

    Engine::Task<Run::Online::AccountResponse> Register(const std::string& playerId, const std::string& code,
                                                        int nameTitle, int namePlace);
    Engine::Task<Run::Online::SaveResponse> Save(const std::string& playerId, const std::string& code,
                                                 const std::string& save);
    Engine::Task<Run::Online::AccountResponse> Restore(const std::string& code);
    Engine::Task<Run::Online::AccountResponse> Rename(const std::string& playerId, const std::string& code,
                                                      int nameTitle, int namePlace);

    Engine::Task<Run::Online::ScoreResponse> Submit(const std::string& playerId, const std::string& code,
                                                    const std::string& board, int score);
    /// `playerId` is empty for a player who is not registered.
    Engine::Task<Run::Online::BoardResponse> Board(const std::string& board, const std::string& playerId,
                                                   const std::vector<std::string>& friends);

    Engine::Task<Run::Online::ReleaseInfo> LatestRelease();
    Engine::Task<Run::Online::TelemetryResponse> Telemetry(std::vector<Run::Online::TelemetryEvent> events);

private:
    template <typename Reply, typename Request>
    Engine::Task<Reply> Post(std::string path, Request request);

    ServerConnection& _server;
};

}
