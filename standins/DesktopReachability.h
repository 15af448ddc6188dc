#pragma once
// The desktop's network as the game sees it: online, unless told otherwise to try the game's
// offline paths. Any thread.
#include "services/ReachabilityPlugin.h"

#include <atomic>

class DesktopReachability final : public ReachabilityPlugin {
public:
    bool InternetReachable() override { return online_.load(); }
    void SetOnline(bool online) { online_ = online; }

private:
    std::atomic<bool> online_{true};
};
