#pragma once

#include <fmt/format.h>

#include <exception>
#include <functional>
#include <source_location>
#include <string>
#include <string_view>

namespace Engine {

enum class LogLevel { Info, Warning, Error, Exception };

struct LogEntry {
    LogLevel Level = LogLevel::Info;
    std::string Message;
    std::string Origin; ///< For an exception: the update, handler or routine that it escaped from.
};

/// The program's log. Entries go to standard error and to the listeners, from any thread.
namespace Log {

void Write(const LogEntry& entry);

template <typename... Args>
void Info(fmt::format_string<Args...> format, Args&&... arguments) {
    Write({LogLevel::Info, fmt::format(format, std::forward<Args>(arguments)...), {}});
}

template <typename... Args>
void Warning(fmt::format_string<Args...> format, Args&&... arguments) {
    Write({LogLevel::Warning, fmt::format(format, std::forward<Args>(arguments)...), {}});
}

template <typename... Args>
void Error(fmt::format_string<Args...> format, Args&&... arguments) {
    Write({LogLevel::Error, fmt::format(format, std::forward<Args>(arguments)...), {}});
}

/// Logs an exception that nobody handled, as "type: message".
void Exception(const std::exception_ptr& failure, std::string_view origin);
void Exception(const std::exception_ptr& failure, const std::source_location& origin);

/// Entries below this level still reach the listeners, but are not printed.
void SetPrintedLevel(LogLevel level);

}

/// Hears every log entry for as long as it lives, on the thread that wrote it.
class LogListener {
public:
    explicit LogListener(std::function<void(const LogEntry&)> hear);
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;
    ~LogListener();

private:
    std::function<void(const LogEntry&)> _hear;
};

/// The readable name of a type, for log entries.
std::string TypeName(const std::type_info& type);

}
