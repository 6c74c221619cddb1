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

bool Reports::TryAdd(const Report& report) {
    const std::size_t bytes =
        report.PlayerId.size() + report.AppVersion.size() + report.Device.size() + report.Payload.size();
    if ((report.Kind != "crash" && report.Kind != "night") || bytes > MaxBytes)
        return false;

    _database.Run("INSERT INTO reports VALUES (NULL, strftime('%Y-%m-%dT%H:%M:%SZ'), ?1, ?2, ?3, ?4, ?5)", report.Kind,
                  report.PlayerId, report.AppVersion, report.Device, report.Payload);
    _database.Run("DELETE FROM reports WHERE id <= last_insert_rowid() - ?1", MaxKept);
    return true;
}

}
