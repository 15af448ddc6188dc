#pragma once
// The flags that the platform's callbacks write at once, on the plug-in's thread, before the
// rest of the callback reaches the main thread.
#include <atomic>

struct QLAdvertFlags {
    std::atomic<bool> loaded{false};
    std::atomic<bool> open{false};
};
