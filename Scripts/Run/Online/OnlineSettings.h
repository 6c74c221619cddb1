#pragma once

#include <string>

namespace Engine {
class JsonMapper;
}

namespace Kovalune::Run::Online {

/// The game's addresses: "Online.json". Any of them may be blank.
struct OnlineSettings {
    std::string FunctionsUrl; ///< The base address of the game server.
    std::string SiteUrl;
    std::string ContactEmail;

    /// Whether there is a server.
    bool IsConfigured() const;

    void Map(Engine::JsonMapper& json);
};

}
