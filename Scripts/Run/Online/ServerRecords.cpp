#include "Scripts/Run/Online/ServerRecords.h"

#include "Engine/Base/Json.h"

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

}
