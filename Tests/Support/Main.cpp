/*
 * Runs the tests while `failOnFaults` listens: it lives until they have all run, so their log
 * entries reach `LogWatch::Hear`.
 */
#include "Tests/Support/LogWatch.h"

#include <gmock/gmock.h>

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    Engine::Log::SetPrintedLevel(Engine::LogLevel::Error);
    const Engine::LogListener failOnFaults(Tests::LogWatch::Hear);
    return RUN_ALL_TESTS();
}
