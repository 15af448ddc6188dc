#pragma once
// What a phone's install-attribution plug-in offers the game. Calls return at once; the plug-in
// does its work on its own thread and reports nothing back.
#include <string>

class AttributionPlugin {
public:
    AttributionPlugin() = default;
    AttributionPlugin(const AttributionPlugin&) = delete;
    AttributionPlugin& operator=(const AttributionPlugin&) = delete;
    virtual ~AttributionPlugin() = default;

    virtual void Connect(const std::string& apiKey, const std::string& appStore) = 0;
    // Re-reads the user's opt-in or opt-out from the consent platform.
    virtual void OptInOutUsingCmp() = 0;
    virtual void SendEvent(const std::string& name) = 0;
    virtual void SendEvent(const std::string& name, const std::string& value) = 0;
    // One paid advert impression as the JSON object of its mediator's form.
    virtual void SendImpression(const std::string& mediator, const std::string& json) = 0;
};
