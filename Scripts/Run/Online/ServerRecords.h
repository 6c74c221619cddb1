#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class JsonMapper;
}

// What travels to and from the game server. On the wire, a field's key begins with a small letter.
namespace Kovalune::Run::Online {

// The account. `Code` is always the recovery code.

struct AccountRequest {
    std::string PlayerId;
    std::string Code;
    int NameTitle = 0;
    int NamePlace = 0;

    void Map(Engine::JsonMapper& json);
};

struct AccountResponse {
    std::string PlayerId;
    std::string FriendCode;
    int NameTitle = 0;
    int NamePlace = 0;
    int Revision = 0;
    std::string SavedAt;
    std::string Save; ///< The last cloud copy; empty when there never was one.

    void Map(Engine::JsonMapper& json);
};

struct SaveRequest {
    std::string PlayerId;
    std::string Code;
    std::string Save; ///< A profile's JSON.

    void Map(Engine::JsonMapper& json);
};

struct SaveResponse {
    int Revision = 0;
    std::string SavedAt;

    void Map(Engine::JsonMapper& json);
};

struct RestoreRequest {
    std::string Code;

    void Map(Engine::JsonMapper& json);
};

// The boards.

struct ScoreRequest {
    std::string PlayerId;
    std::string Code;
    std::string Board;
    int Score = 0;

    void Map(Engine::JsonMapper& json);
};

struct ScoreResponse {
    std::string Board;
    int Score = 0; ///< The one kept.
    int Rank = 0;
    int Total = 0;

    void Map(Engine::JsonMapper& json);
};

struct BoardRequest {
    std::string Board;
    std::string PlayerId;             ///< Empty for a player with no account.
    std::vector<std::string> Friends; ///< Friend codes.

    void Map(Engine::JsonMapper& json);
};

struct BoardEntry {
    int Rank = 0; ///< From 1.
    int Score = 0;
    std::string FriendCode;
    int NameTitle = 0;
    int NamePlace = 0;
    bool IsMe = false;

    bool IsRanked() const { return Rank > 0; }

    void Map(Engine::JsonMapper& json);
};

struct BoardResponse {
    std::string Board;
    int Total = 0;               ///< Players ranked.
    std::vector<BoardEntry> Top; ///< Best first.
    std::optional<BoardEntry> Me;
    std::vector<BoardEntry> Friends;

    void Map(Engine::JsonMapper& json);
};

// Releases.

struct ReleaseInfo {
    int VersionCode = 0;
    std::string VersionName;
    std::string DownloadUrl; ///< The release's web page; empty when none is published.
    std::string ApkUrl;
    std::string Notes;
    bool Required = false;

    void Map(Engine::JsonMapper& json);
};

// Reports.

struct TelemetryEvent {
    static constexpr std::string_view CrashKind = "crash";
    static constexpr std::string_view NightKind = "night";

    std::string Kind;
    std::string PlayerId;
    std::string AppVersion;
    std::string Device;
    std::string Payload; ///< The report's own JSON.

    void Map(Engine::JsonMapper& json);
};

struct TelemetryBatch {
    std::vector<TelemetryEvent> Events;

    void Map(Engine::JsonMapper& json);
};

struct TelemetryResponse {
    int Accepted = 0;

    void Map(Engine::JsonMapper& json);
};

/// What may come with an error status.
struct ServerError {
    std::string Error; ///< In French, for the player.

    void Map(Engine::JsonMapper& json);
};

// What the game takes in. Whatever answers in the server's name may send anything, of any length.

/// Characters of a server's text that the game shows or logs.
inline constexpr std::size_t MaxShownCharacters = 300;
/// Bytes of an id or a time that the game keeps in the profile. A player id is 36, a time about 20.
inline constexpr std::size_t MaxKeptBytes = 64;

/// The text cut to `MaxShownCharacters`, between two characters, and then marked with "…".
std::string Shown(std::string_view text);

/// Cut the reply's texts that are shown to the length that can be shown, and tell whether the game can take the
/// rest. A reply that it cannot is unreadable. Every friend code has six signs of the code alphabet.
bool Admit(AccountResponse& reply);
bool Admit(SaveResponse& reply);
bool Admit(BoardResponse& reply);
bool Admit(ReleaseInfo& reply);

}
