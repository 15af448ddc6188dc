// Counts the process's allocations around queries; malloc is replaced for the whole program, so
// Bullet's own allocations count too.
#include "PhysicsScene.h"
#include "engine/scene/SceneObject.h"

#include <atomic>
#include <cstdlib>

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

namespace curbstorm::test {

namespace {

using AllocationTest = PhysicsScene;

} // namespace

TEST_F(AllocationTest, QueriesAllocateNothingOnceWarm) {
#ifdef CURBSTORM_SANITIZED
    GTEST_SKIP() << "the sanitizer owns malloc";
#endif
    for (int i = 0; i < 200; ++i) {
        Box({static_cast<float>(i % 10), 0, static_cast<float>(i) * 2}, Vec3(0.8f), i % 3);
    }
    Floor({0, -1, 0}).transform().SetLocalScale({20, 1, 400});
    BoxCollider& mover = Box({0, 0, 0});
    std::vector<RaycastHit> hits;
    std::vector<Collider*> found;
    hits.reserve(512);
    found.reserve(512);
    RaycastHit hit;
    auto queries = [&](int frame) {
        mover.transform().SetPosition({0, 0, static_cast<float>(frame)});
        const Vec3 origin(frame % 10, 0.3f, 0);
        Physics::Raycast(origin, Vec3(0, 0, 1), 1000, Physics::kAllLayers, hit);
        Physics::Raycast(origin, Vec3(0, -1, 0), 5, Physics::LayerBit(0), hit);
        Physics::RaycastAll(Ray{origin, Vec3(0, 0, 1)}, hits);
        Physics::OverlapSphere(Vec3(frame % 10, 0, frame), 3, Physics::kAllLayers, found);
        Physics::CheckSphere(Vec3(0, 0, frame), 1);
    };
    queries(0);
    const long before = allocations.load();
    for (int frame = 1; frame < 100; ++frame) {
        queries(frame);
    }
    EXPECT_EQ(allocations.load() - before, 0);
    EXPECT_FALSE(hits.empty());
    // The count itself works.
    const long counted = allocations.load();
    hits.shrink_to_fit();
    hits.reserve(1024);
    EXPECT_GT(allocations.load(), counted);
}

} // namespace curbstorm::test
