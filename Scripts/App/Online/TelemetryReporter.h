#pragma once

#include "Engine/Base/Log.h"
#include "Engine/Base/Task.h"
#include "Scripts/Run/Online/ServerRecords.h"

#include <filesystem>
#include <limits>
#include <mutex>
#include <set>

namespace Engine {
class Host;
}

namespace Kovalune::Run {
class NightResult;
}

namespace Kovalune::App::Online {

class GameClient;

/// Reports each night played and each distinct exception in the log, for as long as the player allows it. Reports
/// wait in a file until the server has taken them.
class TelemetryReporter : public Engine::Owner {
public:
    static constexpr std::size_t BatchSize = 20;
    static constexpr std::size_t MaxPending = 60;
    static constexpr std::size_t MaxMessage = 400; ///< Characters.
    static constexpr std::size_t MaxStack = 2400;  ///< Characters.
    static constexpr double SecondsBetweenSends = 60;
    /// The largest file read back. The 60 reports that it may hold, each at most 2,800 characters of a crash written
    /// as JSON inside JSON, come to about 1.2 MiB at worst; a larger file is not ours, and is forgotten.
    static constexpr std::size_t MaxFileBytes = 4 << 20;

    /// Records and sends nothing until it is configured to.
    TelemetryReporter(const Engine::Host& host, GameClient& client, std::filesystem::path path);

    /// Withdrawing consent drops every report that is waiting, and their file.
    void Configure(bool enabled, std::string playerId);

    void RecordNight(std::string_view mode, std::string_view village, int night, std::string_view guardian, int boCount,
                     const Run::NightResult& result);

    /// Every frame.
    void Tick();

    /// Writes the file now. A failure is logged.
    void Persist();

private:
    void Load();
    void OnLog(const Engine::LogEntry& entry);
    void Enqueue(std::string_view kind, std::string payload);
    bool CollectIncoming();
    void DropOldest(std::size_t count);
    Engine::Task<> Send();

    const Engine::Host& _host;
    GameClient& _client;
    const std::filesystem::path _path;
    const std::string _appVersion;
    const std::string _device;

    // The main thread's alone.
    std::vector<Run::Online::TelemetryEvent> _pending; // oldest first
    std::size_t _inFlight = 0;                         // how many of the oldest are being sent
    bool _busy = false;
    double _lastAttempt = -std::numeric_limits<double>::infinity(); // on the host's clock

    // Shared with every thread that logs. Only the main thread writes the first two.
    std::mutex _mutex;
    bool _enabled = false;
    std::string _playerId;
    std::vector<Run::Online::TelemetryEvent> _incoming;
    std::set<std::string> _reportedCrashes;

    Engine::LogListener _listener; // last, so that it stops listening first
};

}
