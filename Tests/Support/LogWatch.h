#pragma once

#include "Engine/Base/Log.h"

#include <vector>

namespace Tests {

/// An error or an exception in the log fails the running test, unless a watch that expects it is alive.
class LogWatch {
public:
    /// Counts the entries, of any level, whose message or origin holds `text`.
    explicit LogWatch(std::string text);
    LogWatch(const LogWatch&) = delete;
    LogWatch& operator=(const LogWatch&) = delete;
    ~LogWatch();

    std::size_t Count() const { return _entries.size(); }
    const std::vector<Engine::LogEntry>& Entries() const { return _entries; }

    static void Hear(const Engine::LogEntry& entry);

private:
    std::string _text;
    std::vector<Engine::LogEntry> _entries;
};

}
