/*
 * Replaces the program's global new and delete so that allocations can be counted while an
 * AllocationCounter lives. The constructor zeroes and starts one global count and the destructor
 * stops it, so counters must not overlap: a second would reset the first. Allocations from all
 * threads are counted.
 */
#include "AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace {

std::atomic<bool> gCounting{false};
std::atomic<long> gAllocations{0};

void* Allocate(std::size_t size) {
    if (gCounting.load(std::memory_order_relaxed)) {
        gAllocations.fetch_add(1, std::memory_order_relaxed);
    }
    // malloc(0) may return null, which would pass for a failure, so an empty request takes one
    // byte.
    if (void* p = std::malloc(size ? size : 1)) {
        return p;
    }
    throw std::bad_alloc();
}

} // namespace

void* operator new(std::size_t size) {
    return Allocate(size);
}

void* operator new[](std::size_t size) {
    return Allocate(size);
}

void operator delete(void* p) noexcept {
    std::free(p);
}

void operator delete[](void* p) noexcept {
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

namespace run_test {

AllocationCounter::AllocationCounter() {
    gAllocations = 0;
    gCounting = true;
}

AllocationCounter::~AllocationCounter() {
    gCounting = false;
}

long AllocationCounter::Count() const {
    return gAllocations.load();
}

} // namespace run_test
