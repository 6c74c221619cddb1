#pragma once

#include "Engine/Base/Enum.h"
#include "Engine/Net/Network.h"
#include "Scripts/Run/Online/ServerRecords.h"
#include "Tools/Lab/HeadlessGame.h"

namespace Kovalune::Server {
class Api;
}

namespace Kovalune::Lab {

enum class ServerFault {
    None,
    Slow,      ///< Replies take seconds.
    Silent,    ///< Nothing comes, for as long as this lasts.
    Offline,   ///< Nothing gets through.
    ReplyLost, ///< The server acts, but the game never hears of it.
    Failing,   ///< The proxy answers in the server's place.
    Garbled,   ///< Replies are cut short.
};

constexpr auto EnumNames(ServerFault) {
    return std::array{"None", "Slow", "Silent", "Offline", "ReplyLost", "Failing", "Garbled"};
}

/// The real server in this process, with no socket, behind a network that fails on demand. Its delays count frames.
class StandInServer final : public Engine::Network {
public:
    /// A player that only the server knows.
    struct Rival {
        std::string PlayerId, RecoveryCode, FriendCode;
    };

    /// The shipped data, with this server's addresses.
    static const App::GameData& Data();
    static Run::Online::ReleaseInfo NewRelease(bool required);

    StandInServer();
    ~StandInServer() override;

    ServerFault Fault = ServerFault::None;
    Run::Online::ReleaseInfo Release;

    /// Opens accounts, each with a saved game and a score on the boards of that date.
    std::vector<Rival> AddRivals(int count, Core::LocalTime date);

    /// Loses its database.
    void Forget();

    std::unique_ptr<Engine::HttpTransfer> Start(Engine::HttpRequest request) override;
    void WaitUntilIdle(double) override {}

private:
    class Transfer;

    Engine::HttpReply Answer(const Engine::HttpRequest& request);
    std::string Post(std::string_view path, std::string_view body);

    std::unique_ptr<Server::Api> _api;
};

/// What a phone's package installer answers.
struct StandInInstaller {
    bool IsAllowed = true;
    bool FindsPackageWhole = true;
    bool Opens = true;

    /// Before the game's first frame. This object must outlive the bridge.
    void Teach(Engine::StandInBridge& bridge) const;
};

/// Makes identities and codes follow from the seed, in the game and in the server, for the rest of the process.
void SeedSecrets(int seed);

}
