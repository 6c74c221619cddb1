#include "Server/Reports.h"

namespace Kovalune::Server {

Reports::Reports(Database& database) : _database(database) {
    _database.RunScript(R"(
        CREATE TABLE IF NOT EXISTS reports (
            id INTEGER PRIMARY KEY,
            received_at TEXT NOT NULL,
            kind TEXT NOT NULL,
            player_id TEXT NOT NULL,
            app_version TEXT NOT NULL,
            device TEXT NOT NULL,
            payload TEXT NOT NULL);
    )");
}

bool Reports::IsKept(const Report& report) {
    const std::size_t bytes =
        report.PlayerId.size() + report.AppVersion.size() + report.Device.size() + report.Payload.size();
    return (report.Kind == "crash" || report.Kind == "night") && report.PlayerId.size() <= MaxPlayerIdBytes &&
           bytes <= MaxBytes;
}

bool Reports::TryAdd(const Report& report) {
    if (!IsKept(report))
        return false;

    _database.Run("INSERT INTO reports VALUES (NULL, strftime('%Y-%m-%dT%H:%M:%SZ'), ?1, ?2, ?3, ?4, ?5)", report.Kind,
                  report.PlayerId, report.AppVersion, report.Device, report.Payload);
    _database.Run("DELETE FROM reports WHERE id <= last_insert_rowid() - ?1", MaxKept);
    return true;
}

bool ReportQuota::TryTake(std::string_view address, std::string_view playerId, Clock::time_point now) {
    if (now >= _windowEnds) {
        _byAddress.clear();
        _byPlayer.clear();
        _windowEnds = now + Window;
    }
    if (!HasRoom(_byAddress, address, PerAddress) || (!playerId.empty() && !HasRoom(_byPlayer, playerId, PerPlayer)))
        return false;
    ++_byAddress[std::string(address)];
    if (!playerId.empty())
        ++_byPlayer[std::string(playerId)];
    return true;
}

bool ReportQuota::HasRoom(Counts& counts, std::string_view sender, int most) {
    const auto found = counts.find(std::string(sender));
    return found == counts.end() ? counts.size() < MaxSenders : found->second < most;
}

}
