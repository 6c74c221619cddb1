#pragma once

#include "Server/Database.h"

namespace Kovalune::Server {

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

    /// Keeps the report, unless it is of an unknown kind or too long.
    bool TryAdd(const Report& report);

private:
    Database& _database;
};

}
