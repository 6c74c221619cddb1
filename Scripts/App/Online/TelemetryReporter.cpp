/*
 * Gathers reports from any thread, keeps them in a file and sends them in batches. A night or a
 * logged exception becomes JSON in `_incoming`, under the mutex; `CollectIncoming` then moves it
 * to `_pending`, which belongs to the main thread, so that files and network are used without the
 * lock. `Tick` drives this: it writes the file when something has arrived, then starts a send if
 * one is due.
 */
#include "Scripts/App/Online/TelemetryReporter.h"

#include "Engine/Base/Files.h"
#include "Engine/Base/Text.h"
#include "Engine/Host/Host.h"
#include "Scripts/App/Online/GameClient.h"
#include "Scripts/Run/NightResult.h"

namespace Kovalune::App::Online {

using Run::Online::TelemetryBatch;
using Run::Online::TelemetryEvent;

namespace {

struct NightReport {
    std::string Mode;
    std::string Village;
    int Night = 0;
    std::string Guardian;
    int Bo = 0;
    Run::NightOutcome Outcome{};
    int HousesStanding = 0;
    int HousesTotal = 0;
    int Dispelled = 0;
    int PerfectSpins = 0;
    int Cowries = 0;

    // These keys are what the payload carries: a member can be renamed freely, but a changed key
    // changes what the server receives.
    void Map(Engine::JsonMapper& json) {
        json("mode", Mode);
        json("village", Village);
        json("night", Night);
        json("guardian", Guardian);
        json("bo", Bo);
        json("outcome", Outcome);
        json("housesStanding", HousesStanding);
        json("housesTotal", HousesTotal);
        json("dispelled", Dispelled);
        json("perfectSpins", PerfectSpins);
        json("cowries", Cowries);
    }
};

struct CrashReport {
    std::string Message;
    std::string Stack;

    void Map(Engine::JsonMapper& json) {
        json("message", Message);
        json("stack", Stack);
    }
};

std::string Describe(const Engine::DeviceInfo& device) {
    return fmt::format("{} | {} | {} Mo", device.Model, device.System, device.MemoryMegabytes);
}

std::string FirstLine(const std::string& text) {
    return text.substr(0, text.find('\n'));
}

std::string Clip(std::string_view text, std::size_t characters) {
    return std::string(Engine::Text::Truncate(text, characters));
}

}

// The listener is built last, when the mutex and the lists it uses exist. An exception logged
// while `Load` runs is ignored, since `_enabled` is still false.
TelemetryReporter::TelemetryReporter(const Engine::Host& host, GameClient& client, std::filesystem::path path)
    : _host(host), _client(client), _path(std::move(path)), _appVersion(host.App().Version),
      _device(Describe(host.Device())), _listener([this](const Engine::LogEntry& entry) { OnLog(entry); }) {
    Load();
}

void TelemetryReporter::Load() {
    try {
        _pending = Engine::FromJson<TelemetryBatch>(Engine::Files::Read(_path, MaxFileBytes)).Events;
    } catch (const std::runtime_error&) {
        // No file, an unreadable one or one too large: lost reports are not worth troubling the player with.
    }
}

void TelemetryReporter::Configure(bool enabled, std::string playerId) {
    {
        const std::scoped_lock lock(_mutex);
        _enabled = enabled;
        _playerId = std::move(playerId);
        if (enabled)
            return;
        _incoming.clear();
    }
    // Done after the lock is released, because `Persist` takes it again through `CollectIncoming`
    // and a `std::mutex` cannot be locked twice by one thread. With the queue empty, `Persist`
    // deletes the file.
    DropOldest(_pending.size());
    Persist();
}

void TelemetryReporter::RecordNight(std::string_view mode, std::string_view village, int night,
                                    std::string_view guardian, int boCount, const Run::NightResult& result) {
    const std::scoped_lock lock(_mutex);
    if (!_enabled)
        return;
    const NightReport report{.Mode = std::string(mode),
                             .Village = std::string(village),
                             .Night = night,
                             .Guardian = std::string(guardian),
                             .Bo = boCount,
                             .Outcome = result.Outcome(),
                             .HousesStanding = result.HousesStanding(),
                             .HousesTotal = result.HousesTotal(),
                             .Dispelled = result.EnemiesDispelled(),
                             .PerfectSpins = result.PerfectSpins(),
                             .Cowries = result.Cowries()};
    Enqueue(TelemetryEvent::NightKind, Engine::ToJson(report));
}

void TelemetryReporter::OnLog(const Engine::LogEntry& entry) {
    // Tested before locking, so that ordinary log lines never wait for the mutex.
    if (entry.Level != Engine::LogLevel::Exception)
        return;
    const std::scoped_lock lock(_mutex);
    // `insert` tells whether the key is new, so an exception repeated on each frame is reported
    // once in this object's life. The same message from another first line of origin counts as
    // another crash. `_enabled` is tested first, so that a crash ignored while reporting is off is
    // not marked as reported.
    if (_enabled && _reportedCrashes.insert(entry.Message + FirstLine(entry.Origin)).second)
        Enqueue(TelemetryEvent::CrashKind,
                Engine::ToJson(CrashReport{Clip(entry.Message, MaxMessage), Clip(entry.Origin, MaxStack)}));
}

/// The caller holds the mutex.
void TelemetryReporter::Enqueue(std::string_view kind, std::string payload) {
    _incoming.push_back({std::string(kind), _playerId, _appVersion, _device, std::move(payload)});
}

void TelemetryReporter::Tick() {
    if (CollectIncoming())
        Persist();
    // `_enabled` is read without the lock because no other thread writes it.
    if (_enabled && !_busy && !_pending.empty() && _client.IsAvailable() &&
        _host.Seconds() - _lastAttempt >= SecondsBetweenSends)
        Send();
}

bool TelemetryReporter::CollectIncoming() {
    const std::scoped_lock lock(_mutex);
    const bool arrived = !_incoming.empty();
    std::ranges::move(_incoming, std::back_inserter(_pending));
    _incoming.clear();
    // With 58 waiting and 5 arriving there are 63, so the 3 oldest go.
    if (_pending.size() > MaxPending)
        DropOldest(_pending.size() - MaxPending);
    return arrived;
}

// `count` must not exceed the size of `_pending`. The reports in flight are at the front, so their
// number shrinks too: with 20 in flight, dropping 3 leaves 17 to remove after the reply, and
// dropping 60 leaves 0 rather than wrapping below zero.
void TelemetryReporter::DropOldest(std::size_t count) {
    _pending.erase(_pending.begin(), _pending.begin() + count);
    _inFlight -= std::min(_inFlight, count);
}

Engine::Task<> TelemetryReporter::Send() {
    _busy = true;
    // Set at the start, so that a failed send also waits its full turn.
    _lastAttempt = _host.Seconds();
    _inFlight = std::min(BatchSize, _pending.size());
    try {
        const auto sending = _client.Telemetry({_pending.begin(), _pending.begin() + _inFlight});
        co_await sending;
        // `_inFlight` is read again after the wait, since an overflow or a withdrawn consent may
        // have removed part of the batch meanwhile; using the original size would delete reports
        // never sent.
        DropOldest(_inFlight);
        Persist();
    } catch (const ServerException&) {
        // The batch waits for the next send.
    } catch (...) {
        // `Tick` does not await this task. An exception that escaped would also skip the lines
        // below and leave `_busy` set, which would end all sending.
        Engine::Log::Exception(std::current_exception(), std::source_location::current());
    }
    _inFlight = 0;
    _busy = false;
}

void TelemetryReporter::Persist() {
    CollectIncoming(); // on quitting, there is no next frame to do it
    try {
        // Removing a file that does not exist is no error.
        if (_pending.empty())
            std::filesystem::remove(_path);
        else
            Engine::Files::Replace(_path, Engine::ToJson(TelemetryBatch{_pending}));
    } catch (const std::filesystem::filesystem_error& failure) {
        Engine::Log::Warning("[Rapports] Écriture impossible : {}", failure.what());
    }
}

}
