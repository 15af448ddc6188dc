#pragma once
// The desktop's adverts, privacy consent and network, beside DesktopServices: one call at start,
// after DesktopServices::Start and before the first scene, and one at exit. Start installs the
// stand-in plug-ins, answering on a thread of their own, and creates the consent service, which
// asks at once where the user is. A second Start does nothing.
//
//     DesktopServices::Start(engine::DataFolder::Main());
//     DesktopPlatformServices::Start(engine::DataFolder::Main());
//     ... app->Run() ...
//     DesktopPlatformServices::Stop();
#include "engine/storage/DataFolder.h"

#include <memory>

class DesktopAdverts;
class DesktopConsent;
class DesktopReachability;
class StandinThread;

class DesktopPlatformServices {
public:
    static void Start(const engine::DataFolder& folder);
    static void Stop();
    static bool Started() { return worker_ != nullptr; }

    // The stand-ins, to try the game's paths without adverts or offline; none before Start.
    static DesktopAdverts* Adverts() { return adverts_.get(); }
    static DesktopConsent* Consent() { return consent_.get(); }
    static DesktopReachability* Reachability() { return reachability_.get(); }
    static std::shared_ptr<StandinThread> Thread() { return worker_; }

private:
    static inline std::shared_ptr<StandinThread> worker_;
    static inline std::shared_ptr<DesktopAdverts> adverts_;
    static inline std::shared_ptr<DesktopConsent> consent_;
    static inline std::shared_ptr<DesktopReachability> reachability_;
};
