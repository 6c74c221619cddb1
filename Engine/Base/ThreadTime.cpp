/*
 * Reads the calling thread's processor clock, joining whole seconds and nanoseconds into one
 * number.
 */
#include "Engine/Base/ThreadTime.h"

#include <ctime>

namespace Engine {

double ThreadSeconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + 1e-9 * static_cast<double>(time.tv_nsec);
}

}
