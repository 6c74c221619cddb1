#pragma once

#include "Server/Database.h"

#include <chrono>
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
class Reports {
public:
    /// Anybody may send reports, so both their number and their size are bounded.
    static constexpr int MaxKept = 20'000;
    static constexpr std::size_t MaxBytes = 20'000;

    explicit Reports(Database& database);

    /// Whether `TryAdd` would keep it: of a known kind, and not too long.
    static bool IsKept(const Report& report);

    /// Keeps the report, unless it is of an unknown kind or too long.
    bool TryAdd(const Report& report);

private:
    Database& _database;
};

/// How many reports each sender may have kept within the hour. The store keeps only the newest, so without this one
/// sender could push out everybody else's; with it, a flood from one address or under one player id takes a small
/// share and the rest is dropped.
class ReportQuota {
public:
    using Clock = std::chrono::steady_clock;

    /// An address may hide many players behind it, a carrier's for one; a game sends at most 20 reports a minute.
    static constexpr int PerAddress = 1'000;
    static constexpr int PerPlayer = 120;
    /// Beyond this many senders in an hour, new ones wait for the next: the counts stay small whoever sends.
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
