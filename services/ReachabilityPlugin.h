#pragma once
// What a phone tells of its network: whether any internet connection is there. Main thread.
class ReachabilityPlugin {
public:
    ReachabilityPlugin() = default;
    ReachabilityPlugin(const ReachabilityPlugin&) = delete;
    ReachabilityPlugin& operator=(const ReachabilityPlugin&) = delete;
    virtual ~ReachabilityPlugin() = default;

    virtual bool InternetReachable() = 0;
};
