/*
 * Stores reports in a table of bounded size and limits how many a sender may add in a window.
 * TryAdd inserts a row, files its id under the sender and, past the bound, has PushOutOne delete
 * one. _bySender and _bySize describe the same ids, so they must change together, while _count
 * follows the rows. ReportQuota shares none of this state and keeps its counts in memory.
 */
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
    // On an empty table max(id) is NULL; the 0 put in its place tells PushOutOne that there are no
    // earlier rows.
    Rows rows = _database.Query("SELECT count(*), coalesce(max(id), 0) FROM reports");
    rows.Next();
    _count = rows.Int64(0);
    _lastBefore = rows.Int64(1);
}

bool Reports::IsKept(const Report& report) {
    const std::size_t bytes =
        report.PlayerId.size() + report.AppVersion.size() + report.Device.size() + report.Payload.size();
    return (report.Kind == "crash" || report.Kind == "night") && report.PlayerId.size() <= MaxPlayerIdBytes &&
           bytes <= MaxBytes;
}

bool Reports::TryAdd(const Report& report, std::string_view sender) {
    if (!IsKept(report))
        return false;

    std::int64_t id = 0;
    {
        Rows added = _database.Query(
            "INSERT INTO reports VALUES (NULL, strftime('%Y-%m-%dT%H:%M:%SZ'), ?1, ?2, ?3, ?4, ?5) RETURNING id",
            report.Kind, report.PlayerId, report.AppVersion, report.Device, report.Payload);
        added.Next();
        id = added.Int64(0);
    }
    auto [kept, isNew] = _bySender.try_emplace(std::string(sender));
    // The set is keyed by size, so the old entry must go before the deque grows. For a new sender
    // the size is 0 and nothing is erased.
    _bySize.erase({kept->second.size(), kept->first});
    kept->second.push_back(id);
    _bySize.emplace(kept->second.size(), kept->first);
    if (++_count > MaxKept)
        PushOutOne();
    return true;
}

void Reports::PushOutOne() {
    // A row that a transaction undone since had added, or one of a batch that failed, is no longer there: the next
    // is taken then.
    while (_lastBefore > 0) {
        Rows oldest = _database.Query("DELETE FROM reports WHERE id = (SELECT min(id) FROM reports WHERE id <= ?1) "
                                      "RETURNING id",
                                      _lastBefore);
        if (oldest.Next()) {
            --_count;
            return;
        }
        // No earlier row is left: 0 ends this loop and makes later calls skip it.
        _lastBefore = 0;
    }
    while (!_bySize.empty()) {
        // Pairs sort by size first, so the last one is the sender with the most ids; between equal
        // sizes, the greater sender string goes.
        const auto largest = std::prev(_bySize.end());
        // Looked up before the erase, which destroys the string that largest points to.
        const auto sender = _bySender.find(largest->second);
        _bySize.erase(largest);
        std::deque<std::int64_t>& ids = sender->second;
        const std::int64_t id = ids.front();
        ids.pop_front();
        if (ids.empty())
            _bySender.erase(sender);
        else
            _bySize.emplace(ids.size(), sender->first);
        Rows removed = _database.Query("DELETE FROM reports WHERE id = ?1 RETURNING id", id);
        if (removed.Next()) {
            --_count;
            return;
        }
    }
}

bool ReportQuota::TryTake(std::string_view address, std::string_view playerId, Clock::time_point now) {
    // A window opens with the first call after the last one ended: one opened at 10:20 lasts until
    // 11:20, whatever the clock hour.
    if (now >= _windowEnds) {
        _byAddress.clear();
        _byPlayer.clear();
        _windowEnds = now + Window;
    }
    const auto player = playerId.empty() ? _byPlayer.end() : _byPlayer.find(std::string(playerId));
    // Both limits are tested before either count changes, so a refused report uses up nobody's
    // share.
    if (!HasRoom(_byAddress, address, PerAddress) || (player != _byPlayer.end() && player->second >= PerPlayer))
        return false;
    ++_byAddress[std::string(address)];
    if (player != _byPlayer.end())
        ++player->second;
    else if (!playerId.empty() && _byPlayer.size() < MaxSenders)
        _byPlayer.emplace(playerId, 1);
    return true;
}

bool ReportQuota::HasRoom(Counts& counts, std::string_view sender, int most) {
    const auto found = counts.find(std::string(sender));
    // A known sender passes while its count is below the limit: with 20,000, a count of 19,999
    // passes and 20,000 does not. A new one needs a free place in the map.
    return found == counts.end() ? counts.size() < MaxSenders : found->second < most;
}

}
