// The game keeps the memory that it frees for reuse, and the end of a frame hands the heap's free
// pages back to the system every half minute, so that one busy frame does not stay resident.
#include "engine/platform/HeapTrim.h"

#include "engine/platform/FrameLoop.h"
#include "engine/platform/ResidentMemory.h"

#include <cstring>
#include <gtest/gtest.h>
#include <malloc.h>
#include <vector>

using namespace engine;

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
constexpr bool kSanitized = __has_feature(address_sanitizer);
#else
constexpr bool kSanitized = false;
#endif
constexpr int kTrimThreshold = 1 << 30;   // as the game sets it
constexpr size_t kBlockBytes = 64 * 1024; // under malloc's mmap threshold: from the heap
constexpr size_t kBlocks = 1024;
constexpr double kMegabyte = 1024.0 * 1024.0;
constexpr double kBusyMegabytes = kBlockBytes * kBlocks / kMegabyte;
constexpr double kFrameSeconds = 0.25;

// Writes to many heap blocks and frees them all, as the renderer does with a busy frame's
// triangles.
void BusyFrame() {
    std::vector<void*> blocks;
    for (size_t i = 0; i < kBlocks; ++i) {
        blocks.push_back(std::malloc(kBlockBytes));
        std::memset(blocks.back(), 1, kBlockBytes);
    }
    // Keeps the writes from being optimised away with the blocks.
    asm volatile("" : : "g"(blocks.data()) : "memory");
    for (void* block : blocks) {
        std::free(block);
    }
}

void RunFrames(double seconds) {
    for (double t = 0; t < seconds; t += kFrameSeconds) {
        FrameLoop::BeginTime(kFrameSeconds);
        FrameLoop::Finish();
    }
}

} // namespace

TEST(HeapTrimTest, FreePagesGoBackAtTheEndOfAFrameOnceAHalfMinuteIsOver) {
    if (kSanitized) {
        GTEST_SKIP() << "the sanitizers keep freed memory for themselves";
    }
    mallopt(M_TRIM_THRESHOLD, kTrimThreshold);
    while (!HeapTrim::AfterFrame(kFrameSeconds)) {
        // to the start of a period
    }
    BusyFrame();
    const double held = ResidentMegabytes();
    RunFrames(HeapTrim::kSecondsBetweenTrims / 2);
    EXPECT_GT(ResidentMegabytes(), held - kBusyMegabytes / 4) << "trimmed within the period";
    RunFrames(HeapTrim::kSecondsBetweenTrims / 2);
    EXPECT_LT(ResidentMegabytes(), held - kBusyMegabytes * 3 / 4) << "kept after the period";
}
