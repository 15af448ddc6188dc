#pragma once
// Counts the allocations of the test program while asked to.
#include <atomic>
#include <cstddef>

namespace run_test {

class AllocationCounter {
public:
    AllocationCounter();
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;
    ~AllocationCounter();
    long Count() const;
};

} // namespace run_test
