#pragma once

#include "Server/Boards.h"
#include "Server/Release.h"
#include "Server/Reply.h"
#include "Server/Reports.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Kovalune::Server {

/// Whether the disk that holds the database has room to spare. Short of it, the server turns away new accounts and
/// reports, keeps serving the players that it has, and says so in its log.
class DiskRoom {
public:
    static constexpr std::uint64_t LeastFreeBytes = std::uint64_t{512} << 20;

    /// Empty for a database in memory, which has room enough.
    explicit DiskRoom(std::string folder) : _folder(std::move(folder)) {}

    /// Looks at the disk once a second at most.
    bool IsLow();

private:
    std::string _folder;
    std::chrono::steady_clock::time_point _lookedAt;
    bool _isLow = false;
};

/// Everything that the endpoints read and write, through one connection to the database.
struct Store {
    Store(const std::string& databasePath, ReleaseInfo release);

    Server::Database Database;
    Server::Accounts Accounts{Database};
    Server::Boards Boards{Database};
    Server::Reports Reports{Database};
    ReportQuota Quota;
    RegistrationQuota Registrations;
    DiskRoom Disk;
    ReleaseInfo Release;
};

struct Request {
    std::string Method;
    std::string Path;
    std::string Body;
    std::string Sender; ///< The address that it came from, for the shares of the reports.
};

/// The eight endpoints, from a request's text to its reply's. It knows nothing of sockets.
///
/// Writes are done by one thread, which gathers those waiting into one transaction and answers them after its commit,
/// so that every acknowledged write is on the disk and a flush serves many players. Reads are shared among threads of
/// their own, each with its own connection, so that no read waits for a flush.
class Api {
public:
    static constexpr std::size_t MaxBodyBytes = std::size_t{1} << 20;

    using Answer = std::function<void(Reply)>;

    /// Throws std::runtime_error when the database cannot be used. A database in memory is read by the writer itself,
    /// since another connection would see another database.
    explicit Api(const std::string& databasePath, ReleaseInfo release = {});

    /// Answers what it has been given, then stops.
    ~Api();

    /// Answers one request later, from one of its own threads. A success is committed before it is answered; a
    /// failure changes nothing.
    void Handle(Request request, Answer answer);

    /// Answers one request, from any thread, and waits for it.
    Reply Handle(std::string_view method, std::string_view path, std::string_view body, std::string_view sender = {});

private:
    struct Job {
        Request Asked;
        Answer Reply;
    };

    /// Requests waiting for a thread, in order.
    class Queue {
    public:
        void Push(Job job);
        /// Waits for work; empty once stopped and drained.
        std::vector<Job> Take(std::size_t most);
        void Stop();

    private:
        std::mutex _mutex;
        std::condition_variable _ready;
        std::deque<Job> _jobs;
        bool _isStopped = false;
    };

    void Write(Store& store);
    void Read(Store& store);

    Queue _writes;
    Queue _reads;
    std::vector<std::unique_ptr<Store>> _stores; // the writer's first
    std::vector<std::jthread> _threads;
};

/// The reply that tells the player of a refusal.
Reply ReplyTo(const Refusal& refusal);

}
