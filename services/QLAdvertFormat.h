#pragma once
// What the three advert formats share: their service, the flags that the platform's callbacks
// write at once, the handlers of those callbacks on the main thread, and the log.
#include "services/AdvertPlugin.h"
#include "services/QLAdvertFlags.h"

#include <cstdint>
#include <memory>
#include <string>

class QLAdMobInterface;

class QLAdvertFormat {
public:
    QLAdvertFormat(QLAdMobInterface& service, const char* name);
    QLAdvertFormat(const QLAdvertFormat&) = delete;
    QLAdvertFormat& operator=(const QLAdvertFormat&) = delete;
    virtual ~QLAdvertFormat() = default;

    // Makes the platform object with its callbacks; once, with the service.
    virtual void Bind(AdvertPlugin& plugin) = 0;

    virtual void HandleLoaded() {}
    virtual void HandleFailedToLoad(int32_t /*code*/, const std::string& /*message*/) {}
    virtual void HandleOpened() {}
    virtual void HandleClosed() {}
    virtual void HandleFailedToShow(int32_t /*code*/, const std::string& /*reason*/) {}
    virtual void HandleComplete() {}
    // The paid-impression listeners get the impression in this game's one form.
    void HandlePaidEvent(int32_t precision, int64_t valueMicros, const std::string& currency,
                         const std::string& adapterName, const std::string& adUnitKey);

protected:
    QLAdMobInterface& service() const { return service_; }
    const std::shared_ptr<QLAdvertFlags>& flags() const { return flags_; }
    // "QLAdMob:: <format>: " and the message, when the settings ask for every step.
    void Verbose(const std::string& message) const;
    void Error(const std::string& message) const;
    // A proxy for the platform that finds this format again through its service.
    std::shared_ptr<AdvertCallbacks> MakeCallbacks(QLAdvertFormat& (*find)(QLAdMobInterface&));

private:
    QLAdMobInterface& service_;
    const char* name_;
    std::shared_ptr<QLAdvertFlags> flags_ = std::make_shared<QLAdvertFlags>();
};
