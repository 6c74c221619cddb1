/*
 * Builds the JSON requests of the server tests, deriving ids and codes from a player's number so
 * that a test can name the same player again without storing anything.
 */
#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace Kovalune::Server::Tests {

using Json = nlohmann::json;

inline const std::string Today = "jour:2025-03-07";

inline std::string PlayerId(int player) {
    return "player-" + std::to_string(player);
}

inline std::string Code(int player) {
    // Starting at 100'000 keeps the number at six digits: player 3 gets "ABCDEFGHJK100003".
    return "ABCDEFGHJK" + std::to_string(100'000 + player);
}

/// A request with the numbered player's id and code added.
inline Json From(int player, Json request) {
    // emplace leaves a key that is already there, so a request may bring its own id or code.
    request.emplace("playerId", PlayerId(player));
    request.emplace("code", Code(player));
    return request;
}

inline Json Named(int title, int place) {
    return {{"nameTitle", title}, {"namePlace", place}};
}

}
