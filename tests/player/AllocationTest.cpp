// A run's steady state allocates nothing: malloc is counted for the whole test program.
#include "core/GameData.h"
#include "tests/player/RideFixture.h"

#include <atomic>
#include <cstdlib>
#include <gtest/gtest.h>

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
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* p, size_t size);

void* malloc(size_t size) {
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

TEST(Allocation, RidingAndTakingCoinsAllocatesNothingOnceWarm) {
#ifdef CURBSTORM_SANITIZED
    GTEST_SKIP() << "the sanitizers replace malloc";
#endif
    ride_test::Ride ride(60);
    for (int i = 0; i < 12; ++i) {
        ride.AddCell();
    }
    for (size_t i = 1; i < 12; ++i) {
        for (float z : {-10.0f, 0.0f, 10.0f}) {
            ride.AddCoin(ride.Cell(i), ride_test::Vec3(0, 0.5f, z));
        }
    }
    ride.Start();
    ride.Seconds(3); // the first coins taken grow the effects' buffers
    const int32_t coins = GameData::CoinsCollectedOnRun;
    ASSERT_GT(coins, 0);
    const long before = allocations.load();
    ride.Seconds(3);
    EXPECT_EQ(allocations.load() - before, 0);
    EXPECT_GT(GameData::CoinsCollectedOnRun, coins + 3);
}
