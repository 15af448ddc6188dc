/*
 * Replaces the C allocation functions for the whole process, adding one to a shared counter before
 * passing each call on to glibc. Under a sanitizer the replacements are left out, and
 * CountsAllocations tells callers so.
 */
#include "tests/support/CountedAllocations.h"

#include <atomic>
#include <cstddef>

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) ||                         \
    __has_feature(memory_sanitizer)
#define CURBSTORM_SANITIZED 1
#endif
#endif

namespace {
std::atomic<long> allocations{0};
} // namespace

#ifndef CURBSTORM_SANITIZED
extern "C" {
// glibc's own entry points; calling malloc from the replacement would recurse without end.
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* p, size_t size);

void* malloc(size_t size) {
    // Relaxed order is enough, as the counter guards no other data.
    allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}
void* calloc(size_t count, size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(count, size);
}
void* realloc(void* p, size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(p, size);
}
}
#endif

namespace test_support {

bool CountsAllocations() {
#ifdef CURBSTORM_SANITIZED
    return false;
#else
    return true;
#endif
}

long Allocations() {
    return allocations.load();
}

} // namespace test_support
