#pragma once

#include "Engine/Base/Log.h"

#include <mutex>
#include <stdexcept>

namespace Kovalune::Lab {

/// Lets a long run stop at the first error or exception that the game logs, while it is known what led to it.
class LogAlarm {
public:
    /// Throws when there has been one.
    void Check() {
        const std::scoped_lock lock(_mutex);
        if (!_first.empty())
            throw std::runtime_error(_first);
    }

private:
    std::mutex _mutex;
    std::string _first;
    Engine::LogListener _listener{[this](const Engine::LogEntry& entry) {
        const std::scoped_lock lock(_mutex);
        if (entry.Level >= Engine::LogLevel::Error && _first.empty())
            _first = "the game logged: " + entry.Message;
    }};
};

}
