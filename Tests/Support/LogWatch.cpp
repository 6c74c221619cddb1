/*
 * Watches put themselves on one shared list for as long as they live. Each log entry is offered to
 * them, and an error that none of them expects fails the running test.
 */
#include "Tests/Support/LogWatch.h"

#include <gtest/gtest.h>

namespace Tests {

namespace {

std::vector<LogWatch*> watches;

}

LogWatch::LogWatch(std::string text) : _text(std::move(text)) {
    watches.push_back(this);
}

LogWatch::~LogWatch() {
    std::erase(watches, this);
}

void LogWatch::Hear(const Engine::LogEntry& entry) {
    bool expected = false;
    // No early exit: one entry counts in every watch whose text it holds.
    for (LogWatch* watch : watches) {
        if ((entry.Message + '\n' + entry.Origin).find(watch->_text) != std::string::npos) {
            watch->_entries.push_back(entry);
            expected = true;
        }
    }
    if (!expected && entry.Level >= Engine::LogLevel::Error)
        ADD_FAILURE() << "Unexpected in the log: " << entry.Message << ' ' << entry.Origin;
}

}
