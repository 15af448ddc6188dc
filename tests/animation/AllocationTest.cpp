// Counts heap allocations, to show that a bound Animation allocates nothing as it plays.
#include "AnimationFixture.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
// Atomic because the operators below serve every thread of the test program.
std::atomic<size_t> gAllocations{0};
}

// Replaces the global operator new for the whole program. A size of 0 asks for 1 byte, since
// malloc(0) may return null, which would be taken here for a lack of memory.
void* operator new(size_t size) {
    ++gAllocations;
    if (void* p = std::malloc(size > 0 ? size : 1)) {
        return p;
    }
    throw std::bad_alloc();
}
// Memory from the malloc() above has to go back through free().
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, size_t) noexcept {
    std::free(p);
}

using namespace animtest;

TEST_F(AnimationTest, PlayingAllocatesNothingOnceBound) {
    animation->AddClip(Clip("Ride", 1, WrapMode::Loop,
                            {Ramp("", 1), Ramp("Arm", 1),
                             Curve("Arm/Hand", CurveProperty::Rotation,
                                   {{0.0f, Vec4(0, 0, 0, 1)}, {1.0f, Vec4(0, 1, 0, 0)}})}));
    animation->AddClip(Clip("Jump", 0.5f, WrapMode::Once, {Ramp("Arm", 0.5f)}));
    animation->Play("Ride");
    animation->PlayQueued("Jump");
    // Starting, queueing and the first advance may allocate, so they come before the count is
    // taken.
    animation->Advance(0.01f);

    const size_t before = gAllocations.load();
    for (int frame = 0; frame < 200; ++frame) {
        if (frame == 100) { // after "Jump" has come and gone
            // Inside the counted stretch, so starting a fade must not allocate either.
            animation->CrossFade("Ride");
        }
        Animation::AdvanceAll(1.0f / 60.0f);
    }
    EXPECT_EQ(gAllocations.load() - before, 0u);
    EXPECT_TRUE(animation->IsPlaying("Ride"));
}
