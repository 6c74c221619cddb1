/*
 * Answers the game's HTTP requests from SQLite, with one thread that writes and several that read,
 * each on its own connection. Api::Handle puts a request in one of two queues; a worker takes it,
 * opens a transaction and calls Run, which finds the endpoint, parses the body and turns
 * exceptions into replies. Writes share a commit in batches, and their replies wait for it. An
 * endpoint refuses by throwing a Refusal, which also undoes what it had written.
 */
#include "Server/Api.h"

#include "Server/BoardKey.h"

#include <nlohmann/json.hpp>
#include <sys/statvfs.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <future>
#include <limits>
#include <set>
#include <span>

namespace Kovalune::Server {

namespace {

using Json = nlohmann::json;

constexpr std::size_t MaxFriends = 50;
// More than are kept, so that a longer batch is cut short rather than refused.
constexpr std::size_t MaxEvents = 100;
/// A game sends its reports twenty at a time.
constexpr int MaxKeptEvents = 20;

// Reading a request. Whatever is missing, or is not what it should be, refuses the whole request.

Refusal BadField(const std::string& key) {
    return {HttpStatus::BadRequest, "La demande est mal formée : le champ « " + key + " » ne convient pas."};
}

/// A missing key reads as null.
const Json& Field(const Json& object, const char* key) {
    // Shared by all threads and never changed. The result refers either to this or into the
    // object, which must outlive it.
    static const Json Null;
    // On a value that is not an object, find gives end, so that every field of it reads as null.
    const auto found = object.find(key);
    return found == object.end() ? Null : *found;
}

std::string_view AsText(const Json& value, const char* key) {
    if (!value.is_string())
        throw BadField(key);
    // A view into the request: it lasts only as long as the parsed JSON.
    return value.get_ref<const std::string&>();
}

std::string_view Text(const Json& object, const char* key) {
    return AsText(Field(object, key), key);
}

std::string_view TextOrEmpty(const Json& object, const char* key) {
    // Only a missing or null field counts as empty; a number or a list is still refused.
    return Field(object, key).is_null() ? std::string_view() : Text(object, key);
}

/// A whole number from 0 to `max`.
int Natural(const Json& object, const char* key, int max = std::numeric_limits<int>::max()) {
    const Json& value = Field(object, key);
    // The parser marks only whole numbers without a minus sign as unsigned, so -1 and 3.0 are
    // refused. The comparison is made in 64 bits, before the conversion to int could cut a large
    // value short.
    if (!value.is_number_unsigned() || value.get<std::uint64_t>() > static_cast<std::uint64_t>(max))
        throw BadField(key);
    return value.get<int>();
}

std::span<const Json> List(const Json& object, const char* key, std::size_t maxLength) {
    const Json& value = Field(object, key);
    if (!value.is_array() || value.size() > maxLength)
        throw BadField(key);
    return value.get_ref<const Json::array_t&>();
}

std::string_view ReadPlayerId(const Json& request) {
    const std::string_view playerId = Text(request, "playerId");
    if (playerId.empty() || playerId.size() > MaxPlayerIdBytes)
        throw BadField("playerId");
    return playerId;
}

Name ReadName(const Json& request) {
    return {Natural(request, "nameTitle", Name::MaxIndex), Natural(request, "namePlace", Name::MaxIndex)};
}

std::string_view ReadBoardKey(const Json& request) {
    const std::string_view board = Text(request, "board");
    if (!IsBoardKey(board))
        throw Refusal(HttpStatus::BadRequest, "Ce classement n'existe pas.");
    return board;
}

std::set<std::string_view> ReadFriendCodes(const Json& request) {
    // A set, so that a friend listed twice gives one row. The limit of 50 applies to the list as
    // sent, duplicates included.
    std::set<std::string_view> codes;
    if (!Field(request, "friends").is_null()) {
        for (const Json& code : List(request, "friends", MaxFriends))
            codes.insert(AsText(code, "friends"));
    }
    return codes;
}

Account Authenticate(Store& store, const Json& request) {
    const std::string_view playerId = ReadPlayerId(request);
    return store.Accounts.Authenticate(playerId, Text(request, "code"));
}

// Writing a reply.

std::string Write(const Json& reply) {
    // Invalid UTF-8 becomes a replacement character; by default the library would throw, and the
    // whole reply would fail.
    return reply.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json AccountReply(Store& store, const Account& account) {
    // An account without a copy gives revision 0 and empty texts, not an error.
    const CloudCopy copy = store.Accounts.Copy(account.Id);
    return {{"playerId", account.PlayerId},
            {"friendCode", account.FriendCode},
            {"nameTitle", account.Name.Title},
            {"namePlace", account.Name.Place},
            {"revision", copy.Revision},
            {"savedAt", copy.SavedAt},
            {"save", copy.Save}};
}

Json BoardEntry(const BoardRow& row, const std::optional<Account>& reader) {
    Json entry;
    entry["rank"] = row.Rank;
    entry["score"] = row.Score;
    entry["friendCode"] = row.FriendCode;
    entry["nameTitle"] = row.Name.Title;
    entry["namePlace"] = row.Name.Place;
    entry["isMe"] = reader && reader->Id == row.Account;
    return entry;
}

Json BoardEntries(const std::vector<BoardRow>& rows, const std::optional<Account>& reader) {
    Json entries = Json::array();
    for (const BoardRow& row : rows)
        entries.push_back(BoardEntry(row, reader));
    return entries;
}

// The endpoints.

Json Register(Store& store, const Json& request, std::string_view sender) {
    const std::string_view playerId = ReadPlayerId(request);
    const Name name = ReadName(request);
    // Called only when an account is really about to be opened, so that a game repeating a lost
    // request uses up no share. The disk is checked first, so that a full one costs no share
    // either.
    const auto mayOpen = [&] {
        if (store.Disk.IsLow())
            throw Refusal(HttpStatus::Unavailable, "Le serveur du jeu n'a plus de place pour de nouveaux comptes. "
                                                   "Réessaie plus tard.");
        // An empty sender is the server's own caller, not a player's address.
        if (!sender.empty() && !store.Registrations.TryTake(sender))
            throw Refusal(HttpStatus::Unavailable, "Trop de comptes ont été créés depuis ton adresse. "
                                                   "Réessaie dans une heure.");
    };
    return AccountReply(store, store.Accounts.Register(playerId, Text(request, "code"), name, mayOpen));
}

Json Save(Store& store, const Json& request, std::string_view /*sender*/) {
    const std::string_view save = Text(request, "save");
    const Account account = Authenticate(store, request);
    store.Accounts.StoreCopy(account.Id, save);
    // Read back in the same transaction, so that the revision and date are those of this very
    // save.
    const CloudCopy copy = store.Accounts.Copy(account.Id);
    return {{"revision", copy.Revision}, {"savedAt", copy.SavedAt}};
}

Json Restore(Store& store, const Json& request, std::string_view /*sender*/) {
    // The code alone is enough: a player on a new device does not have the old player id.
    const std::optional<Account> account = store.Accounts.FindByCode(Text(request, "code"));
    if (!account)
        throw Refusal(HttpStatus::NotFound, "Aucune partie ne correspond à ce code.");
    return AccountReply(store, *account);
}

Json Rename(Store& store, const Json& request, std::string_view /*sender*/) {
    const Name name = ReadName(request);
    Account account = Authenticate(store, request);
    store.Accounts.Rename(account, name);
    return AccountReply(store, account);
}

Json Submit(Store& store, const Json& request, std::string_view /*sender*/) {
    const std::string_view board = ReadBoardKey(request);
    const int score = Natural(request, "score");
    const Account account = Authenticate(store, request);
    store.Boards.Submit(board, account.Id, score);
    // The reply gives the score that the board now holds, which need not be the one just sent.
    const BoardRow row = store.Boards.RowOf(board, account);
    return {{"board", board}, {"score", row.Score}, {"rank", row.Rank}, {"total", store.Boards.Total(board)}};
}

/// Best first. A code that nobody has, or whose player is not on the board, gives no row.
std::vector<BoardRow> FriendRows(Store& store, std::string_view board, const std::set<std::string_view>& codes) {
    std::vector<BoardRow> rows;
    for (const std::string_view code : codes) {
        if (const std::optional<Account> account = store.Accounts.FindByFriendCode(code))
            rows.push_back(store.Boards.RowOf(board, *account));
    }
    // Rank 0 marks a player who is not on this board.
    std::erase_if(rows, [](const BoardRow& row) { return row.Rank == 0; });
    // Equal ranks are ordered by account, so that the list does not change from one request to the
    // next.
    std::ranges::sort(rows, {}, [](const BoardRow& row) { return std::pair(row.Rank, row.Account); });
    return rows;
}

Json Board(Store& store, const Json& request, std::string_view /*sender*/) {
    const std::string_view board = ReadBoardKey(request);
    // A missing id reads as empty, which Register never accepts, so it finds nobody: the board is
    // then given without `me`, and no row is marked as the reader's.
    const std::optional<Account> reader = store.Accounts.FindByPlayerId(TextOrEmpty(request, "playerId"));

    Json reply{{"board", board}, {"total", store.Boards.Total(board)}};
    reply["friends"] = BoardEntries(FriendRows(store, board, ReadFriendCodes(request)), reader);
    reply["top"] = BoardEntries(store.Boards.Top(board), reader);
    if (reader)
        reply["me"] = BoardEntry(store.Boards.RowOf(board, *reader), reader);
    return reply;
}

Json LatestRelease(Store& store, const Json& /*request*/, std::string_view /*sender*/) {
    const ReleaseInfo& release = store.Release;
    return {{"versionCode", release.VersionCode},
            {"versionName", release.VersionName},
            {"downloadUrl", release.DownloadUrl},
            {"apkUrl", release.ApkUrl},
            {"notes", release.Notes},
            {"required", release.Required}};
}

Json Telemetry(Store& store, const Json& request, std::string_view sender) {
    int accepted = 0;
    const std::span<const Json> events = List(request, "events", MaxEvents);
    // Answered as a success with nothing accepted, so that the game does not take it for a
    // failure.
    if (store.Disk.IsLow())
        return {{"accepted", accepted}};
    for (const Json& event : events) {
        // Every event is read, even once twenty are kept: a field of the wrong type anywhere
        // refuses the batch and undoes the reports already added.
        const Report report{Text(event, "kind"), TextOrEmpty(event, "playerId"), TextOrEmpty(event, "appVersion"),
                            TextOrEmpty(event, "device"), TextOrEmpty(event, "payload")};
        // A report that is not kept does not fail its batch, which the game would send again for ever; nor does it
        // take a share, or its sender and id would be remembered for nothing.
        if (accepted < MaxKeptEvents && Reports::IsKept(report) && store.Quota.TryTake(sender, report.PlayerId) &&
            store.Reports.TryAdd(report, sender))
            ++accepted;
    }
    return {{"accepted", accepted}};
}

// One row of the routing table. Access decides which queue takes the request, so an endpoint that
// changes the database must be marked Write: the readers' connections refuse changes.
struct Endpoint {
    std::string_view Method;
    std::string_view Path;
    Server::Access Access;
    Json (*Answer)(Store&, const Json& request, std::string_view sender);
};

constexpr std::array<Endpoint, 8> Endpoints{{
    {"POST", "/game/account/register", Access::Write, Register},
    {"POST", "/game/account/save", Access::Write, Save},
    {"POST", "/game/account/restore", Access::Read, Restore},
    {"POST", "/game/account/name", Access::Write, Rename},
    {"POST", "/game/ranks/submit", Access::Write, Submit},
    {"POST", "/game/ranks/board", Access::Read, Board},
    {"GET", "/game/app/version", Access::Read, LatestRelease},
    {"POST", "/game/telemetry", Access::Write, Telemetry},
}};

// A path has one row, hence one method: a second row with the same path would never be found.
const Endpoint& FindEndpoint(std::string_view method, std::string_view path) {
    const auto endpoint = std::ranges::find(Endpoints, path, &Endpoint::Path);
    if (endpoint == Endpoints.end())
        throw Refusal(HttpStatus::NotFound, "Le serveur ne connaît pas cette adresse.");
    if (endpoint->Method != method)
        throw Refusal(HttpStatus::MethodNotAllowed, "Cette adresse n'accepte pas ce genre de demande.");
    return *endpoint;
}

/// Tells whether a body has the shape of a game's request, without keeping any of it. Read whole, a body of a value
/// every two or three bytes, or nested a million deep, takes fifty times its size.
class Shape final : public nlohmann::json_sax<Json> {
public:
    /// A game's request is an object of a few levels, with at most a hundred reports of a few fields each.
    static constexpr int MaxDepth = 8;
    // A full batch stays well below: 100 reports of five fields make 1,100 values with their keys
    // and objects, plus 3 for what surrounds them.
    static constexpr int MaxValues = 4'096; // keys included

    // The parser calls the methods below as it reads, and stops at the first one that returns
    // false. It builds no tree, so a body that breaks a limit is dropped before it can take much
    // memory.
    static bool IsSound(std::string_view body) {
        Shape shape;
        return Json::sax_parse(body, &shape);
    }

    bool null() override { return Counted(); }
    bool boolean(bool) override { return Counted(); }
    bool number_integer(number_integer_t) override { return Counted(); }
    bool number_unsigned(number_unsigned_t) override { return Counted(); }
    bool number_float(number_float_t, const string_t&) override { return Counted(); }
    bool string(string_t&) override { return Counted(); }
    bool binary(binary_t&) override { return Counted(); }
    bool key(string_t&) override { return Counted(); }
    bool start_object(std::size_t) override { return Entered(); }
    bool start_array(std::size_t) override { return Entered(); }
    bool end_object() override { return Left(); }
    bool end_array() override { return Left(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
    bool Counted() { return ++_values <= MaxValues; }
    // An object or a list counts as a value too. {"a":[1,2]} makes five, namely the object, its
    // key, the list and two numbers, and reaches depth 2.
    bool Entered() { return ++_depth <= MaxDepth && Counted(); }
    bool Left() {
        --_depth;
        return true;
    }

    int _values = 0;
    int _depth = 0;
};

Json ParseRequest(std::string_view body) {
    if (body.size() > Api::MaxBodyBytes)
        throw Refusal::TooLarge();
    // Must come before the full parse, which builds the tree whose size this check limits.
    if (!Shape::IsSound(body))
        throw Refusal::Unreadable();
    // Told not to throw, the parser returns a discarded value on failure. That is not an object,
    // so the test below refuses it along with lists and bare values.
    Json request = Json::parse(body, nullptr, false);
    if (!request.is_object())
        throw Refusal::Unreadable();
    return request;
}

Reply ServerFailure(std::string_view path, const char* reason) {
    // Only a known path gets this far. The body is never logged: it holds a recovery code.
    std::fprintf(stderr, "kovalune-server: %s failed: %s\n", std::string(path).c_str(), reason);
    return ReplyTo({HttpStatus::ServerError, "Le serveur du jeu a un souci. Réessaie un peu plus tard."});
}

/// Runs one request inside the transaction in hand.
Reply Run(Store& store, const Request& asked) {
    try {
        const Endpoint& endpoint = FindEndpoint(asked.Method, asked.Path);
        const Json request = asked.Method == "POST" ? ParseRequest(asked.Body) : Json();
        return {HttpStatus::Ok, Write(endpoint.Answer(store, request, asked.Sender))};
    } catch (const Refusal& refusal) {
        return ReplyTo(refusal);
    } catch (const std::exception& failure) {
        return ServerFailure(asked.Path, failure.what());
    }
}

// An unknown path or a wrong method counts as a read, so that it is refused without a place in a
// write batch.
bool IsWrite(const Request& asked) {
    const auto endpoint = std::ranges::find(Endpoints, asked.Path, &Endpoint::Path);
    return endpoint != Endpoints.end() && endpoint->Access == Access::Write && endpoint->Method == asked.Method;
}

/// How many writes share one commit at most: enough to cover a flush's worth of arrivals.
constexpr std::size_t MaxBatch = 512;

/// Reads are taken one at a time, so that a slow one holds up only its own thread.
constexpr std::size_t ReadsAtOnce = 1;

std::size_t Readers(const std::string& databasePath) {
    // Each connection to such a database would see an empty one of its own, so the single writing
    // connection must serve the reads too.
    if (databasePath == ":memory:" || databasePath.empty())
        return 0;
    // The number of hardware threads may be reported as 0, which still gives two readers; 12 give
    // six, and 32 give eight.
    return std::clamp<std::size_t>(std::thread::hardware_concurrency() / 2, 2, 8);
}

}

// Looks at the disk at most once a second and repeats its last answer in between, so that a burst
// of requests costs one system call. Without a folder it never looks.
bool DiskRoom::IsLow() {
    constexpr auto Every = std::chrono::seconds(1);
    const auto now = std::chrono::steady_clock::now();
    if (_folder.empty() || now - _lookedAt < Every)
        return _isLow;
    // Noted before the call, so that a failing one is not tried again at once either.
    _lookedAt = now;
    struct statvfs disk {};
    if (statvfs(_folder.c_str(), &disk) != 0)
        return _isLow;
    // Counts the blocks open to ordinary processes, without those reserved for root.
    const std::uint64_t free = std::uint64_t{disk.f_bavail} * disk.f_frsize;
    // The exchange stores the new state and gives back the old one, so that a line is logged only
    // when the state changes.
    if (const bool isLow = free < LeastFreeBytes; isLow != std::exchange(_isLow, isLow))
        std::fprintf(stderr,
                     isLow ? "kovalune-server: the disk of %s has under %llu MiB free: new accounts and reports are "
                             "turned away, and the players already there are served, until it has more\n"
                           : "kovalune-server: the disk of %s has room again (%llu MiB free at least): new accounts "
                             "and reports are welcome\n",
                     _folder.c_str(), static_cast<unsigned long long>(LeastFreeBytes >> 20));
    return _isLow;
}

namespace {

std::string FolderOf(const std::string& databasePath) {
    if (databasePath.empty() || databasePath == ":memory:")
        return {};
    // Made absolute first: the parent of a bare file name is empty, which would be taken for a
    // database in memory.
    const std::filesystem::path folder = std::filesystem::absolute(databasePath).parent_path();
    return folder.string();
}

}

Store::Store(const std::string& databasePath, ReleaseInfo release)
    : Database(databasePath), Disk(FolderOf(databasePath)), Release(std::move(release)) {}

Api::Api(const std::string& databasePath, ReleaseInfo release) {
    // The first store belongs to the writer and the others to one reader each. With no readers,
    // the loops below leave one store and one thread.
    const std::size_t readers = Readers(databasePath);
    for (std::size_t store = 0; store <= readers; ++store) {
        _stores.push_back(std::make_unique<Store>(databasePath, release));
        // Only after the store is built, since opening the accounts creates tables and may store
        // the salt.
        if (store > 0)
            _stores.back()->Database.RunScript("PRAGMA query_only = ON");
    }
    // Threads start once all the stores exist, so that the vector no longer changes while they use
    // it.
    _threads.emplace_back([this] { Write(*_stores.front()); });
    for (std::size_t store = 1; store <= readers; ++store)
        _threads.emplace_back([this, store] { Read(*_stores[store]); });
}

Api::~Api() {
    // Both queues must be stopped before the threads are awaited, or a worker with nothing to do
    // would wait for ever.
    _reads.Stop();
    _writes.Stop();
    _threads.clear(); // each drains its queue first
}

void Api::Handle(Request request, Answer answer) {
    // With a single store no thread serves the read queue, so everything goes to the writer.
    Queue& queue = _stores.size() == 1 || IsWrite(request) ? _writes : _reads;
    queue.Push({std::move(request), std::move(answer)});
}

Reply Api::Handle(std::string_view method, std::string_view path, std::string_view body, std::string_view sender) {
    std::promise<Reply> reply;
    // Waits until a worker has answered. Calling this with a write from inside an answer on the
    // writing thread would never return, since that thread would be waiting for itself.
    Handle({std::string(method), std::string(path), std::string(body), std::string(sender)},
           [&reply](Reply answer) { reply.set_value(std::move(answer)); });
    return reply.get_future().get();
}

void Api::Write(Store& store) {
    // Takes whatever has arrived, up to 512 jobs, and commits it once. Under a light load a batch
    // is a single job; under a heavy one, the jobs that pile up during a commit share the next.
    for (std::vector<Job> jobs; !(jobs = _writes.Take(MaxBatch)).empty();) {
        std::vector<Reply> replies;
        try {
            Transaction transaction(store.Database, Access::Write);
            for (const Job& job : jobs) {
                // Each job has its own savepoint within the shared transaction. If a save
                // succeeds, a rename is refused and a score succeeds, the commit holds the first
                // and the third.
                Savepoint savepoint(store.Database);
                replies.push_back(Run(store, job.Asked));
                if (!store.Database.IsInTransaction()) // SQLite gave up the whole batch, the successes before included
                    throw std::runtime_error("the transaction was undone");
                if (replies.back().Status == HttpStatus::Ok)
                    savepoint.Keep();
            }
            transaction.Commit();
        } catch (const std::exception& failure) {
            // Replaces every reply, those already made included, because nothing of the batch was
            // stored. It also brings their number back to that of the jobs, on which the loop
            // below relies.
            replies.assign(jobs.size(), ServerFailure(jobs.front().Asked.Path, failure.what()));
        }
        // Only now, after the commit, is a player told that a change is saved.
        for (std::size_t job = 0; job < jobs.size(); ++job)
            jobs[job].Reply(std::move(replies[job]));
    }
}

void Api::Read(Store& store) {
    for (std::vector<Job> jobs; !(jobs = _reads.Take(ReadsAtOnce)).empty();) {
        for (Job& job : jobs) {
            Reply reply;
            try {
                // One transaction for the whole request, so that the total, the friends and the
                // top of a board all come from the same state while the writer goes on.
                Transaction transaction(store.Database, Access::Read);
                reply = Run(store, job.Asked);
                transaction.Commit();
            } catch (const std::exception& failure) {
                reply = ServerFailure(job.Asked.Path, failure.what());
            }
            // Sent once the transaction is closed, so that a slow recipient does not keep it open.
            job.Reply(std::move(reply));
        }
    }
}

void Api::Queue::Push(Job job) {
    {
        const std::scoped_lock lock(_mutex);
        _jobs.push_back(std::move(job));
    }
    // After the lock is released, so that the woken thread does not run straight into it.
    _ready.notify_one();
}

// Waits for work, then takes the oldest jobs first. An empty result means that the queue is
// stopped and drained, and ends the worker's loop; jobs still waiting at the stop are handed out
// as before.
std::vector<Api::Job> Api::Queue::Take(std::size_t most) {
    std::unique_lock lock(_mutex);
    _ready.wait(lock, [this] { return _isStopped || !_jobs.empty(); });
    std::vector<Job> jobs;
    while (!_jobs.empty() && jobs.size() < most) {
        jobs.push_back(std::move(_jobs.front()));
        _jobs.pop_front();
    }
    return jobs;
}

void Api::Queue::Stop() {
    {
        const std::scoped_lock lock(_mutex);
        _isStopped = true;
    }
    // All of them, because several readers may be asleep on the same queue.
    _ready.notify_all();
}

// Gives every error the same form: the refusal's status, and an object whose `error` is the
// message for the player.
Reply ReplyTo(const Refusal& refusal) {
    return {refusal.Status(), Write({{"error", refusal.what()}})};
}

}
