#include "Server/Database.h"

#include <sqlite3.h>

#include <stdexcept>

namespace Kovalune::Server {

namespace {

/// How long to wait for another program, a backup say, to let go of the file.
constexpr int BusyMilliseconds = 3000;

/// Pages of the log after which it is copied into the database and started again (SQLite's own default).
constexpr int LogPages = 1000;

/// After each commit. SQLite's own checkpoint leaves the log as it is while any reader is still at work, and with reads
/// coming all the time the log would grow for ever. This one waits for the readers to reach the last commit, which
/// takes them a few milliseconds, and then starts the log again from its beginning.
int KeepLogShort(void* /*unused*/, sqlite3* connection, const char* database, int pages) {
    if (pages >= LogPages)
        sqlite3_wal_checkpoint_v2(connection, database, SQLITE_CHECKPOINT_RESTART, nullptr, nullptr);
    return SQLITE_OK;
}

void Check(sqlite3* connection, int result) {
    if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE)
        throw std::runtime_error(sqlite3_errmsg(connection));
}

void Check(sqlite3_stmt* statement, int result) {
    Check(sqlite3_db_handle(statement), result);
}

}

bool Rows::Next() {
    const int result = sqlite3_step(_statement.get());
    Check(_statement.get(), result);
    return result == SQLITE_ROW;
}

int Rows::Int(int column) const {
    return sqlite3_column_int(_statement.get(), column);
}

std::int64_t Rows::Int64(int column) const {
    return sqlite3_column_int64(_statement.get(), column);
}

std::string Rows::Text(int column) const {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(_statement.get(), column));
    if (!bytes)
        return {};
    return {bytes, static_cast<std::size_t>(sqlite3_column_bytes(_statement.get(), column))};
}

void Rows::Bind(int index, std::int64_t value) {
    Check(_statement.get(), sqlite3_bind_int64(_statement.get(), index, value));
}

void Rows::Bind(int index, std::string_view value) {
    const char* bytes = value.empty() ? "" : value.data(); // a null pointer would bind NULL
    Check(_statement.get(),
          sqlite3_bind_text64(_statement.get(), index, bytes, value.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

void Rows::Reset::operator()(sqlite3_stmt* statement) const {
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
}

Database::Database(const std::string& path) {
    // SQLite counts its memory under one lock for the whole process, which its threads then queue for. It must be
    // told before its first connection; later, it refuses, harmlessly.
    static const int uncounted = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    (void)uncounted;
    sqlite3* connection = nullptr;
    const int result = sqlite3_open_v2(path.c_str(), &connection,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    _connection.reset(connection);
    Check(connection, result);
    sqlite3_busy_timeout(connection, BusyMilliseconds);

    // A commit returns once the log is on the disk, so what was acknowledged survives a power cut too. Many requests
    // share one commit, so this costs one flush per batch rather than one per request.
    RunScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON;"
              "PRAGMA cache_size = -65536;"); // in KiB
    sqlite3_wal_hook(connection, KeepLogShort, nullptr);
}

void Database::RunScript(Sql script) {
    Check(_connection.get(), sqlite3_exec(_connection.get(), script.Text, nullptr, nullptr, nullptr));
}

bool Database::IsInTransaction() const {
    return !sqlite3_get_autocommit(_connection.get());
}

sqlite3_stmt* Database::Prepared(Sql sql) {
    auto& kept = _statements[sql.Text];
    if (!kept) {
        sqlite3_stmt* statement = nullptr;
        Check(_connection.get(),
              sqlite3_prepare_v3(_connection.get(), sql.Text, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr));
        kept.reset(statement);
    }
    return kept.get();
}

void Database::Close::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}

void Database::Close::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

Transaction::Transaction(Database& database, Access access) : _database(database) {
    _database.Run(access == Access::Write ? Sql("BEGIN IMMEDIATE") : Sql("BEGIN"));
}

Transaction::~Transaction() {
    sqlite3* connection = _database._connection.get();
    if (!sqlite3_get_autocommit(connection))
        sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::Commit() {
    _database.Run("COMMIT");
}

Savepoint::Savepoint(Database& database) : _database(database) {
    _database.Run("SAVEPOINT request");
}

Savepoint::~Savepoint() {
    if (!_isKept && _database.IsInTransaction())
        sqlite3_exec(_database._connection.get(), "ROLLBACK TO request; RELEASE request", nullptr, nullptr, nullptr);
}

void Savepoint::Keep() {
    _database.Run("RELEASE request");
    _isKept = true;
}

}
