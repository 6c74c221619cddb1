#pragma once

#include "Server/Database.h"

#include <chrono>
#include <deque>
#include <set>
#include <unordered_map>

namespace Kovalune::Server {

/// Bytes of a player id. A game's is a GUID of 36; a longer one is nobody's.
constexpr std::size_t MaxPlayerIdBytes = 64;

/// A crash or a night, as told by a game whose player allows it.
struct Report {
    std::string_view Kind;
    std::string_view PlayerId;
    std::string_view AppVersion;
    std::string_view Device;
    std::string_view Payload;
};

/// The newest reports. No endpoint gives them back: whoever runs the server reads the `reports` table.
///
/// Anybody may send reports, so both their number and their size are bounded. Once the table is full, a new report
/// pushes out one of the sender that has the most kept (those from before the server started go first), so that a
/// flood from a few addresses pushes out only its own.
class Reports {
public:
    static constexpr int MaxKept = 20'000;
    static constexpr std::size_t MaxBytes = 20'000;

    explicit Reports(Database& database);

    /// Whether `TryAdd` would keep it: of a known kind, and not too long.
    static bool IsKept(const Report& report);

    /// Keeps the report from that address, unless it is of an unknown kind or too long.
    bool TryAdd(const Report& report, std::string_view sender = {});

private:
    void PushOutOne();

    Database& _database;
    std::int64_t _count = 0;      ///< Rows in the table.
    std::int64_t _lastBefore = 0; ///< The newest row from before this start; those up to it are nobody's.
    std::unordered_map<std::string, std::deque<std::int64_t>> _bySender; // ids, oldest first
    std::set<std::pair<std::size_t, std::string>> _bySize;               // of `_bySender`
};

/// How many reports each sender may have kept within the hour. The store keeps only the newest, so without this one
/// sender could push out everybody else's; with it, a flood from one address or under one player id takes a small
/// share and the rest is dropped.
class ReportQuota {
public:
    using Clock = std::chrono::steady_clock;

    /// A game sends at most 20 reports a minute, and an address may hide a thousand players behind it, a carrier's
    /// for one: they may send as many as the store keeps.
    static constexpr int PerPlayer = 20 * 60;
    static constexpr int PerAddress = 20'000;
    /// Beyond this many addresses in an hour, new ones wait for the next, and beyond this many player ids, new ones
    /// count only against their address: the counts stay small whoever sends, and a flood of made-up ids from a few
    /// addresses leaves room for everybody else.
    static constexpr std::size_t MaxSenders = 100'000;
    static constexpr Clock::duration Window = std::chrono::hours(1);

    /// Counts one report from that address and player id (an empty id is nobody's), unless either has had its share.
    bool TryTake(std::string_view address, std::string_view playerId, Clock::time_point now = Clock::now());

private:
    using Counts = std::unordered_map<std::string, int>;

    static bool HasRoom(Counts& counts, std::string_view sender, int most);

    Counts _byAddress;
    Counts _byPlayer;
    Clock::time_point _windowEnds;
};

}
