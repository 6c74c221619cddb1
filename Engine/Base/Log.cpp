/*
 * Sends each entry to standard error and to the registered listeners under one lock, so entries
 * from different threads do not mix. Exceptions are first turned into text with a readable type
 * name. Listeners register a pointer to their own function and remove it when destroyed.
 */
#include "Engine/Base/Log.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <vector>

namespace Engine {

namespace {

struct Sinks {
    std::recursive_mutex Mutex; // recursive, as a listener may log
    // These point into the `LogListener` objects, which cannot be copied, so the addresses hold
    // until their destructors remove them.
    std::vector<const std::function<void(const LogEntry&)>*> Listeners;
    LogLevel PrintedLevel = LogLevel::Info;
};

Sinks& TheSinks() {
    // Built on first use, so even a static object may log or listen before main starts.
    static Sinks sinks;
    return sinks;
}

std::string_view Prefix(LogLevel level) {
    switch (level) {
    case LogLevel::Info: return "";
    case LogLevel::Warning: return "warning: ";
    case LogLevel::Error: return "error: ";
    case LogLevel::Exception: return "exception: ";
    }
    return "";
}

std::string Describe(const std::exception_ptr& failure) {
    // Rethrowing is the way to look inside an exception pointer. Anything not derived from
    // `std::exception` has no message to show.
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& exception) {
        return fmt::format("{}: {}", TypeName(typeid(exception)), exception.what());
    } catch (...) {
        return "unknown exception";
    }
}

}

void Log::Write(const LogEntry& entry) {
    Sinks& sinks = TheSinks();
    const std::scoped_lock lock(sinks.Mutex);
    // Relies on the order of the enumeration, from Info up to Exception.
    if (entry.Level >= sinks.PrintedLevel) {
        const std::string line = fmt::format("{}{}{}{}\n", Prefix(entry.Level), entry.Message,
                                             entry.Origin.empty() ? "" : "\n  in ", entry.Origin);
        std::fputs(line.c_str(), stderr);
    }
    for (const auto* hear : sinks.Listeners)
        (*hear)(entry);
}

void Log::Exception(const std::exception_ptr& failure, std::string_view origin) {
    Write({LogLevel::Exception, Describe(failure), std::string(origin)});
}

void Log::Exception(const std::exception_ptr& failure, const std::source_location& origin) {
    // Only the file's own name: entries end up in crash reports, and folders name their users.
    const std::string_view path = origin.file_name();
    // A path without a slash is kept whole, since `npos` + 1 wraps to 0.
    Exception(failure,
              fmt::format("{} ({}:{})", origin.function_name(), path.substr(path.rfind('/') + 1), origin.line()));
}

void Log::SetPrintedLevel(LogLevel level) {
    const std::scoped_lock lock(TheSinks().Mutex);
    TheSinks().PrintedLevel = level;
}

LogListener::LogListener(std::function<void(const LogEntry&)> hear) : _hear(std::move(hear)) {
    const std::scoped_lock lock(TheSinks().Mutex);
    TheSinks().Listeners.push_back(&_hear);
}

LogListener::~LogListener() {
    // Waits for an entry that another thread is delivering, so the function is not destroyed while
    // that thread runs it.
    const std::scoped_lock lock(TheSinks().Mutex);
    std::erase(TheSinks().Listeners, &_hear);
}

std::string TypeName(const std::type_info& type) {
    // The demangled name comes from malloc, hence `std::free`. It is null on failure, and the raw
    // name is then returned.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : type.name();
}

}
