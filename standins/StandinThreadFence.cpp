/*
 * Holds up each late update until the thread is idle or the limit has passed.
 */
#include "standins/StandinThreadFence.h"

#include "engine/scene/Log.h"

void StandinThreadFence::LateUpdate() {
    // The wait comes before warned_, so later frames still wait after the one warning.
    if (!thread || thread->WaitIdle(std::chrono::milliseconds(kLimitMilliseconds)) || warned_) {
        return;
    }
    warned_ = true;
    engine::Log::Warning("StandinThreadFence: the stand-ins' thread took longer than {} ms",
                         kLimitMilliseconds);
}
