#pragma once
// The native helpers of the desktop. A desktop has no app store: a link to open is logged and
// written to the event journal rather than handed to another program, and no app counts as
// installed.
#include "services/NativePlugin.h"
#include "standins/EventJournal.h"
#include "standins/PluginWorker.h"

#include <memory>

class DesktopNative final : public NativePlugin {
public:
    DesktopNative(std::shared_ptr<EventJournal> journal, std::shared_ptr<PluginWorker> worker);

    void OpenUrl(const std::string& url) override;
    bool HasLaunchIntent(const std::string& packageId) override;

private:
    std::shared_ptr<EventJournal> journal_;
    std::shared_ptr<PluginWorker> worker_;
};
