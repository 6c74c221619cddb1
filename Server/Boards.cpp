#include "Server/Boards.h"

namespace Kovalune::Server {

namespace {

// Counting the scores above one's own would read a whole board for its last player. So the scores are also tallied
// in nested buckets, 64 to a parent: at each level a score falls in the bucket `score >> shift`. The scores above it
// are those of the later buckets of the same parent, level by level: a few hundred rows at most, on any board.
// Triggers keep the tallies true, also when a score is removed by hand.
constexpr Sql Schema = R"(
    CREATE TABLE IF NOT EXISTS scores (
        board TEXT NOT NULL,
        account INTEGER NOT NULL REFERENCES accounts,
        score INTEGER NOT NULL CHECK (score >= 0),
        PRIMARY KEY (board, account)) WITHOUT ROWID;
    CREATE INDEX IF NOT EXISTS best_scores ON scores (board, score DESC, account);

    CREATE TABLE IF NOT EXISTS levels (shift INTEGER PRIMARY KEY);
    INSERT OR IGNORE INTO levels VALUES (0), (6), (12), (18), (24), (30);
    CREATE TABLE IF NOT EXISTS tallies (
        board TEXT NOT NULL,
        shift INTEGER NOT NULL,
        bucket INTEGER NOT NULL,
        players INTEGER NOT NULL,
        PRIMARY KEY (board, shift, bucket)) WITHOUT ROWID;

    CREATE TRIGGER IF NOT EXISTS score_added AFTER INSERT ON scores BEGIN
        INSERT INTO tallies SELECT new.board, shift, new.score >> shift, 1 FROM levels WHERE true
            ON CONFLICT DO UPDATE SET players = players + 1;
    END;
    CREATE TRIGGER IF NOT EXISTS score_removed AFTER DELETE ON scores BEGIN
        INSERT INTO tallies SELECT old.board, shift, old.score >> shift, 0 FROM levels WHERE true
            ON CONFLICT DO UPDATE SET players = players - 1;
    END;
)";

int Sum(Rows rows) {
    rows.Next();
    return rows.Int(0);
}

}

Boards::Boards(Database& database) : _database(database) {
    _database.RunScript(Schema);
}

void Boards::Submit(std::string_view board, AccountId account, int score) {
    _database.Run("DELETE FROM scores WHERE board = ?1 AND account = ?2 AND score < ?3", board, account, score);
    _database.Run("INSERT INTO scores VALUES (?1, ?2, ?3) ON CONFLICT DO NOTHING", board, account, score);
}

BoardRow Boards::RowOf(std::string_view board, const Account& account) {
    const std::optional<int> score = ScoreOf(board, account.Id);
    return {account.Id, score ? RankOf(board, *score) : 0, score.value_or(0), account.FriendCode, account.Name};
}

std::vector<BoardRow> Boards::Top(std::string_view board) {
    Rows rows = _database.Query("SELECT account, score, friend_code, name_title, name_place "
                                "FROM scores JOIN accounts ON accounts.id = account "
                                "WHERE board = ?1 ORDER BY score DESC, account LIMIT ?2",
                                board, TopRows);
    std::vector<BoardRow> top;
    while (rows.Next()) {
        const int score = rows.Int(1);
        const bool isTied = !top.empty() && top.back().Score == score;
        const int rank = isTied ? top.back().Rank : static_cast<int>(top.size()) + 1;
        top.push_back({rows.Int64(0), rank, score, rows.Text(2), {rows.Int(3), rows.Int(4)}});
    }
    return top;
}

int Boards::Total(std::string_view board) {
    return Sum(_database.Query(
        "SELECT sum(players) FROM tallies WHERE board = ?1 AND shift = (SELECT max(shift) FROM levels)", board));
}

std::optional<int> Boards::ScoreOf(std::string_view board, AccountId account) {
    Rows rows = _database.Query("SELECT score FROM scores WHERE board = ?1 AND account = ?2", board, account);
    return rows.Next() ? std::optional(rows.Int(0)) : std::nullopt;
}

int Boards::RankOf(std::string_view board, int score) {
    // CROSS JOIN fixes the order of the loops: each level, then one short range of its tallies.
    return 1 + Sum(_database.Query("SELECT sum(players) FROM levels CROSS JOIN tallies USING (shift) WHERE board = ?1 "
                                   "AND bucket > (?2 >> levels.shift) AND bucket <= ((?2 >> levels.shift) | 63)",
                                   board, score));
}

}
