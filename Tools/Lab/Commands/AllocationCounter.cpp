/*
 * Puts a notice in front of the C allocation functions, then hands each request on to glibc; under
 * AddressSanitizer the notice comes from its malloc hook instead. The constructor registers the
 * counter in a thread-local pointer, `Notice` adds to whichever counter is registered, and the
 * destructor clears the pointer, so a counter must be made and destroyed on the thread it
 * measures.
 */
#include "Tools/Lab/Commands/AllocationCounter.h"

#include "Engine/Graphics/Renderer.h"

#include <cerrno>

namespace Kovalune::Lab {

namespace {

// Null on a thread that has no counter, where `Notice` does nothing. As no other thread reaches
// the counter through it, `_count` needs no lock.
thread_local AllocationCounter* current = nullptr;

}

AllocationCounter::AllocationCounter(const Engine::Renderer& renderer) : _renderer(renderer) {
    current = this;
}

AllocationCounter::~AllocationCounter() {
    current = nullptr;
}

void AllocationCounter::Notice() {
    if (current && !current->_renderer.IsInDriver())
        ++current->_count;
}

}

using Kovalune::Lab::AllocationCounter;

extern "C" {

#ifdef __SANITIZE_ADDRESS__

// The sanitizer has its own allocator, which calls this.
void __sanitizer_malloc_hook(const volatile void*, std::size_t) {
    AllocationCounter::Notice();
}

#else

// A program's own definitions replace the C library's for every library in it; glibc keeps the originals under
// these names.
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);

void* malloc(std::size_t size) noexcept {
    AllocationCounter::Notice();
    return __libc_malloc(size);
}

void* calloc(std::size_t nmemb, std::size_t size) noexcept {
    AllocationCounter::Notice();
    return __libc_calloc(nmemb, size);
}

// Counts one for each call, even when the block is resized in place.
void* realloc(void* ptr, std::size_t size) noexcept {
    AllocationCounter::Notice();
    return __libc_realloc(ptr, size);
}

void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept {
    AllocationCounter::Notice();
    return __libc_memalign(alignment, size);
}

// Counted through `aligned_alloc`: a notice here as well would count the block twice.
int posix_memalign(void** memptr, std::size_t alignment, std::size_t size) noexcept {
    *memptr = aligned_alloc(alignment, size);
    return *memptr ? 0 : ENOMEM;
}

#endif
}
