/*
 * Gives each record exchanged with the game server its JSON keys, and decides which replies the
 * game can take. One Map per record names the keys, whichever way the mapper works. Admit comes
 * after a reply has been read: it checks friend codes through RecoveryCode, limits the bytes of
 * ids, times and version names, and shortens release notes through Shown. When it returns false,
 * the reply must not be used.
 */
#include "Scripts/Run/Online/ServerRecords.h"

#include "Engine/Base/Json.h"
#include "Engine/Base/Text.h"
#include "Scripts/Run/Online/RecoveryCode.h"

#include <algorithm>

namespace Kovalune::Run::Online {

void AccountRequest::Map(Engine::JsonMapper& json) {
    json("playerId", PlayerId);
    json("code", Code);
    json("nameTitle", NameTitle);
    json("namePlace", NamePlace);
}

void AccountResponse::Map(Engine::JsonMapper& json) {
    json("playerId", PlayerId);
    json("friendCode", FriendCode);
    json("nameTitle", NameTitle);
    json("namePlace", NamePlace);
    json("revision", Revision);
    json("savedAt", SavedAt);
    json("save", Save);
}

void SaveRequest::Map(Engine::JsonMapper& json) {
    json("playerId", PlayerId);
    json("code", Code);
    json("save", Save);
}

void SaveResponse::Map(Engine::JsonMapper& json) {
    json("revision", Revision);
    json("savedAt", SavedAt);
}

void RestoreRequest::Map(Engine::JsonMapper& json) {
    json("code", Code);
}

void ScoreRequest::Map(Engine::JsonMapper& json) {
    json("playerId", PlayerId);
    json("code", Code);
    json("board", Board);
    json("score", Score);
}

void ScoreResponse::Map(Engine::JsonMapper& json) {
    json("board", Board);
    json("score", Score);
    json("rank", Rank);
    json("total", Total);
}

void BoardRequest::Map(Engine::JsonMapper& json) {
    json("board", Board);
    json("playerId", PlayerId);
    json("friends", Friends);
}

void BoardEntry::Map(Engine::JsonMapper& json) {
    json("rank", Rank);
    json("score", Score);
    json("friendCode", FriendCode);
    json("nameTitle", NameTitle);
    json("namePlace", NamePlace);
    json("isMe", IsMe);
}

void BoardResponse::Map(Engine::JsonMapper& json) {
    json("board", Board);
    json("total", Total);
    json("top", Top);
    json("me", Me);
    json("friends", Friends);
}

void ReleaseInfo::Map(Engine::JsonMapper& json) {
    json("versionCode", VersionCode);
    json("versionName", VersionName);
    json("downloadUrl", DownloadUrl);
    json("apkUrl", ApkUrl);
    json("notes", Notes);
    json("required", Required);
}

void TelemetryEvent::Map(Engine::JsonMapper& json) {
    json("kind", Kind);
    json("playerId", PlayerId);
    json("appVersion", AppVersion);
    json("device", Device);
    json("payload", Payload);
}

void TelemetryBatch::Map(Engine::JsonMapper& json) {
    json("events", Events);
}

void TelemetryResponse::Map(Engine::JsonMapper& json) {
    json("accepted", Accepted);
}

void ServerError::Map(Engine::JsonMapper& json) {
    json("error", Error);
}

std::string Shown(std::string_view text) {
    const std::string_view kept = Engine::Text::Truncate(text, MaxShownCharacters);
    // The kept part is a prefix, so equal sizes mean that nothing was cut. A text of 301
    // characters comes out as 300 and the mark, while one of exactly 300 comes out unchanged.
    return kept.size() == text.size() ? std::string(text) : std::string(kept) + "…";
}

namespace {

// The code is not normalized first, so a small letter or a hyphen makes it fail.
bool IsFriendCode(const std::string& code) {
    return RecoveryCode::IsValid(code, RecoveryCode::FriendLength);
}

bool IsKept(const std::string& text) {
    // Counts bytes, not characters: 64 pass and 65 do not, and an accented letter in UTF-8 counts
    // for more than one.
    return text.size() <= MaxKeptBytes;
}

bool IsSound(const BoardEntry& row) {
    return IsFriendCode(row.FriendCode);
}

}

bool Admit(AccountResponse& reply) {
    return IsFriendCode(reply.FriendCode) && IsKept(reply.PlayerId) && IsKept(reply.SavedAt);
}

bool Admit(SaveResponse& reply) {
    return IsKept(reply.SavedAt);
}

bool Admit(BoardResponse& reply) {
    // An empty list passes all_of, and a missing Me passes too, but one bad friend code in any row
    // refuses the whole reply.
    return std::ranges::all_of(reply.Top, IsSound) && std::ranges::all_of(reply.Friends, IsSound) &&
           (!reply.Me || IsSound(*reply.Me));
}

bool Admit(ReleaseInfo& reply) {
    // Long notes are shortened rather than refused, and this happens even when the version name
    // then fails.
    reply.Notes = Shown(reply.Notes);
    return IsKept(reply.VersionName);
}

}
