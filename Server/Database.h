#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace Kovalune::Server {

/// One run of a prepared statement, which is free to run again once this is gone.
class Rows {
public:
    /// Moves to the next row; false after the last.
    bool Next();

    int Int(int column) const;
    std::int64_t Int64(int column) const;
    std::string Text(int column) const;

private:
    friend class Database;

    struct Reset {
        void operator()(sqlite3_stmt* statement) const;
    };

    explicit Rows(sqlite3_stmt* statement) : _statement(statement) {}
    void Bind(int index, std::int64_t value);
    void Bind(int index, std::string_view value);

    std::unique_ptr<sqlite3_stmt, Reset> _statement;
};

/// The text of a statement. Only a constant converts to it, so nothing from a request can become SQL.
struct Sql {
    consteval Sql(const char* constant) : Text(constant) {}

    const char* Text;
};

/// An SQLite file, for one thread at a time. Every failure throws std::runtime_error.
class Database {
public:
    /// Opens the file, making it if need be; ":memory:" gives a database that lives in memory only.
    explicit Database(const std::string& path);

    /// Runs statements that take no values, without keeping them prepared.
    void RunScript(Sql script);

    /// False once a failure has made SQLite undo the whole transaction by itself.
    bool IsInTransaction() const;

    /// Starts a statement with `values` as ?1, ?2... It is prepared on first use and kept.
    template <typename... Values>
    [[nodiscard]] Rows Query(Sql sql, const Values&... values) {
        Rows rows(Prepared(sql));
        [[maybe_unused]] int index = 0;
        (rows.Bind(++index, values), ...);
        return rows;
    }

    /// Runs a statement that gives no rows.
    template <typename... Values>
    void Run(Sql sql, const Values&... values) {
        Query(sql, values...).Next();
    }

private:
    friend class Transaction;
    friend class Savepoint;

    struct Close {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    sqlite3_stmt* Prepared(Sql sql);

    std::unique_ptr<sqlite3, Close> _connection;
    std::unordered_map<const char*, std::unique_ptr<sqlite3_stmt, Close>> _statements;
};

enum class Access { Read, Write };

/// All or nothing: what is done during its life is undone unless it is committed.
class Transaction {
public:
    Transaction(Database& database, Access access);
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();

    void Commit();

private:
    Database& _database;
};

/// A part of a transaction that is undone alone unless it is kept, so that one request of a batch can fail without
/// undoing the others.
class Savepoint {
public:
    explicit Savepoint(Database& database);
    Savepoint(const Savepoint&) = delete;
    Savepoint& operator=(const Savepoint&) = delete;
    ~Savepoint();

    void Keep();

private:
    Database& _database;
    bool _isKept = false;
};

}
