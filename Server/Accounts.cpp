/*
 * Keeps accounts and their cloud copies in SQLite, and limits how many accounts an address may
 * open. A recovery code is stored only as a salted hash, and one salt serves the whole database,
 * so that an account can be found from its code alone. Register and Authenticate both go through
 * that lookup and then compare the player id. RegistrationQuota stands apart, in memory; the
 * caller applies it through the beforeOpening hook.
 */
#include "Server/Accounts.h"

#include "Server/Codes.h"
#include "Server/Reply.h"

namespace Kovalune::Server {

namespace {

// Copies have a table of their own, which keeps the rows that every board reads small.
constexpr Sql Schema = R"(
    CREATE TABLE IF NOT EXISTS salt (id INTEGER PRIMARY KEY CHECK (id = 1), value TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS accounts (
        id INTEGER PRIMARY KEY,
        player_id TEXT NOT NULL UNIQUE,
        code_hash TEXT NOT NULL UNIQUE,
        friend_code TEXT NOT NULL UNIQUE,
        name_title INTEGER NOT NULL,
        name_place INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS copies (
        account INTEGER PRIMARY KEY REFERENCES accounts,
        revision INTEGER NOT NULL,
        saved_at TEXT NOT NULL,
        save TEXT NOT NULL);
)";

// Every query passed here must select id, player id, friend code, title and place, in that order.
std::optional<Account> FirstAccount(Rows rows) {
    if (!rows.Next())
        return std::nullopt;
    return Account{rows.Int64(0), rows.Text(1), rows.Text(2), {rows.Int(3), rows.Int(4)}};
}

Refusal WrongCode() {
    return {HttpStatus::Forbidden, "Ce code n'est pas celui de ce compte."};
}

}

Accounts::Accounts(Database& database) : _database(database) {
    _database.RunScript(Schema);
    // Only the first opening of a database stores its salt; later ones draw one in vain and read
    // back the stored one. A changed salt would leave every existing code unable to find its
    // account.
    _database.Run("INSERT OR IGNORE INTO salt VALUES (1, ?1)", DrawSalt());
    Rows salt = _database.Query("SELECT value FROM salt");
    salt.Next();
    _salt = salt.Text(0);
}

Account Accounts::Register(std::string_view playerId, std::string_view code, Name name,
                           const std::function<void()>& beforeOpening) {
    if (!IsRecoveryCode(code))
        throw Refusal(HttpStatus::BadRequest, "Ce code n'a pas la bonne forme : seize lettres et chiffres.");

    if (std::optional<Account> holder = FindByCode(code)) {
        if (holder->PlayerId != playerId)
            throw Refusal(HttpStatus::Conflict, "Ce code est déjà celui d'un autre compte.");
        Rename(*holder, name);
        return *holder;
    }
    // The id is known, but under another code: only the holder of the first code may use it.
    if (FindByPlayerId(playerId))
        throw WrongCode();
    // Runs after the lookups, so that repeating a registration that succeeded is never turned down
    // here.
    beforeOpening();

    _database.Run("INSERT INTO accounts VALUES (NULL, ?1, ?2, ?3, ?4, ?5)", playerId, HashRecoveryCode(code, _salt),
                  UnusedFriendCode(), name.Title, name.Place);
    // Reads the new row back, to learn the id that SQLite chose and the friend code just drawn.
    return Authenticate(playerId, code);
}

Account Accounts::Authenticate(std::string_view playerId, std::string_view code) {
    std::optional<Account> holder = FindByCode(code);
    // An unknown code and the code of another account get the same answer.
    if (!holder || holder->PlayerId != playerId)
        throw WrongCode();
    return *holder;
}

std::optional<Account> Accounts::FindByCode(std::string_view code) {
    return FirstAccount(
        _database.Query("SELECT id, player_id, friend_code, name_title, name_place FROM accounts WHERE code_hash = ?1",
                        HashRecoveryCode(code, _salt)));
}

std::optional<Account> Accounts::FindByPlayerId(std::string_view playerId) {
    return FirstAccount(_database.Query(
        "SELECT id, player_id, friend_code, name_title, name_place FROM accounts WHERE player_id = ?1", playerId));
}

std::optional<Account> Accounts::FindByFriendCode(std::string_view friendCode) {
    return FirstAccount(_database.Query(
        "SELECT id, player_id, friend_code, name_title, name_place FROM accounts WHERE friend_code = ?1", friendCode));
}

void Accounts::Rename(Account& account, Name name) {
    _database.Run("UPDATE accounts SET name_title = ?2, name_place = ?3 WHERE id = ?1", account.Id, name.Title,
                  name.Place);
    account.Name = name;
}

void Accounts::StoreCopy(AccountId account, std::string_view save) {
    // The first copy gets revision 1. Each later one replaces the text and adds one to the stored
    // revision; `excluded` is the row that could not be inserted.
    _database.Run("INSERT INTO copies VALUES (?1, 1, strftime('%Y-%m-%dT%H:%M:%SZ'), ?2) ON CONFLICT DO UPDATE "
                  "SET revision = revision + 1, saved_at = excluded.saved_at, save = excluded.save",
                  account, save);
}

CloudCopy Accounts::Copy(AccountId account) {
    Rows rows = _database.Query("SELECT revision, saved_at, save FROM copies WHERE account = ?1", account);
    return rows.Next() ? CloudCopy{rows.Int(0), rows.Text(1), rows.Text(2)} : CloudCopy{};
}

std::string Accounts::UnusedFriendCode() {
    std::string code = DrawFriendCode();
    while (FindByFriendCode(code))
        code = DrawFriendCode();
    return code;
}

bool RegistrationQuota::TryTake(std::string_view address, Clock::time_point now) {
    // The window is fixed, not sliding: it starts with the first call after the last one ended.
    // Clearing the map then also gives back its memory.
    if (now >= _windowEnds) {
        _byAddress.clear();
        _windowEnds = now + Window;
    }
    const auto found = _byAddress.find(std::string(address));
    if (found == _byAddress.end()) {
        // A full map turns away only new addresses; those already in it keep the rest of their
        // share.
        if (_byAddress.size() >= MaxAddresses)
            return false;
        _byAddress.emplace(address, 1);
        return true;
    }
    if (found->second >= PerAddress)
        return false;
    ++found->second;
    return true;
}

}
