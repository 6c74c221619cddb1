#pragma once

#include "Server/Accounts.h"

#include <vector>

namespace Kovalune::Server {

/// Where an account stands on a board.
struct BoardRow {
    AccountId Account = 0;
    int Rank = 0; ///< From 1, shared by equal scores; 0 with no score on the board.
    int Score = 0;
    std::string FriendCode;
    Server::Name Name;
};

/// The daily and weekly boards: each player's best score, and the rank that it gives.
class Boards {
public:
    static constexpr int TopRows = 50;

    explicit Boards(Database& database);

    /// Keeps the score (0 or more) if it is the account's best on that board.
    void Submit(std::string_view board, AccountId account, int score);

    BoardRow RowOf(std::string_view board, const Account& account);

    /// The best rows, best first; among equals, the older account first.
    std::vector<BoardRow> Top(std::string_view board);

    /// How many players have a score on the board.
    int Total(std::string_view board);

private:
    std::optional<int> ScoreOf(std::string_view board, AccountId account);
    int RankOf(std::string_view board, int score);

    Database& _database;
};

}
