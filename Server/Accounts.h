#pragma once

#include "Server/Database.h"

#include <chrono>
#include <functional>
#include <optional>
#include <unordered_map>

namespace Kovalune::Server {

/// An account's row in the database. It never leaves the server.
using AccountId = std::int64_t;

/// A player's name: two indices into the game's word lists.
struct Name {
    static constexpr int MaxIndex = 63;

    int Title = 0;
    int Place = 0;
};

struct Account {
    AccountId Id = 0;
    std::string PlayerId;
    std::string FriendCode;
    Server::Name Name;
};

/// The last profile that an account uploaded; revision 0 and empty texts before the first.
struct CloudCopy {
    int Revision = 0;
    std::string SavedAt; ///< ISO 8601, in UTC.
    std::string Save;
};

/// The players' accounts and their cloud copies. What is not allowed throws a Refusal.
class Accounts {
public:
    explicit Accounts(Database& database);

    /// Opens an account, after `beforeOpening`, which may turn it down by throwing. Asking again with the same id and
    /// code gives the same account, under the name now given: the first answer may have been lost, and the player
    /// renamed since.
    Account Register(
        std::string_view playerId, std::string_view code, Name name,
        const std::function<void()>& beforeOpening = [] {});

    /// The player's account, provided that the code is its own.
    Account Authenticate(std::string_view playerId, std::string_view code);

    std::optional<Account> FindByCode(std::string_view code);
    std::optional<Account> FindByPlayerId(std::string_view playerId);
    std::optional<Account> FindByFriendCode(std::string_view friendCode);

    void Rename(Account& account, Name name);
    void StoreCopy(AccountId account, std::string_view save);
    CloudCopy Copy(AccountId account);

private:
    std::string UnusedFriendCode();

    Database& _database;
    std::string _salt;
};

/// How many accounts one address may open within the hour. An account costs nothing to make and holds a copy of up
/// to 1 MiB, so that without this one client could fill the disk; a school's or a carrier's address, behind which
/// many players start at once, still has room for a crowd.
class RegistrationQuota {
public:
    using Clock = std::chrono::steady_clock;

    static constexpr int PerAddress = 60;
    /// Beyond this many addresses in an hour, new ones wait for the next.
    static constexpr std::size_t MaxAddresses = 100'000;
    static constexpr Clock::duration Window = std::chrono::hours(1);

    /// Counts one new account from that address, unless it has had its share.
    bool TryTake(std::string_view address, Clock::time_point now = Clock::now());

private:
    std::unordered_map<std::string, int> _byAddress;
    Clock::time_point _windowEnds;
};

}
