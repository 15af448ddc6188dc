#pragma once
// A test program that links this counts every malloc, calloc and realloc of the process, the
// libraries' own too, so that a test can show a steady state allocates nothing. The sanitizers
// keep malloc for themselves: there the fixture skips its tests.
//
//     using AllocationTest = CountedAllocations<PhysicsScene>;
//     TEST_F(AllocationTest, QueriesAllocateNothing) {
//         const long before = Allocations();  ...  EXPECT_EQ(Allocations() - before, 0);
//     }
#include <gtest/gtest.h>

namespace test_support {

// Whether this build replaced malloc with the counting one.
bool CountsAllocations();
// The allocations made so far by the whole process.
long Allocations();

template <class Base = ::testing::Test> class CountedAllocations : public Base {
protected:
    void SetUp() override {
        if (!CountsAllocations()) {
            GTEST_SKIP() << "the sanitizers replace malloc";
        }
        Base::SetUp();
    }
    static long Allocations() { return test_support::Allocations(); }
};

} // namespace test_support
