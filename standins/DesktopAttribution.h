#pragma once
// The install-attribution plug-in of the desktop: each call becomes a line of the event journal,
// written on the shared plug-in thread. The application key is never written.
#include "services/AttributionPlugin.h"
#include "standins/EventJournal.h"
#include "standins/PluginWorker.h"

#include <memory>

class DesktopAttribution final : public AttributionPlugin {
public:
    DesktopAttribution(std::shared_ptr<EventJournal> journal, std::shared_ptr<PluginWorker> worker);

    void Connect(const std::string& apiKey, const std::string& appStore) override;
    void OptInOutUsingCmp() override;
    void SendEvent(const std::string& name) override;
    void SendEvent(const std::string& name, const std::string& value) override;
    void SendImpression(const std::string& mediator, const std::string& json) override;

private:
    void Write(std::string line);

    std::shared_ptr<EventJournal> journal_;
    std::shared_ptr<PluginWorker> worker_;
};
