/*
 * Gives the advert formats their common log and callback plumbing. MakeCallbacks hands the
 * platform a proxy that shares the format's flags, and HandlePaidEvent turns a paid event into the
 * game's own data for the service's listeners.
 */
#include "services/QLAdvertFormat.h"

#include "engine/scene/Log.h"
#include "services/QLAdMobData.h"
#include "services/QLAdMobInterface.h"
#include "services/QLAdvertCallbacks.h"
#include "services/QLPaidAdImpressionData.h"

QLAdvertFormat::QLAdvertFormat(QLAdMobInterface& service, const char* name)
    : service_(service)
    , name_(name) {}

void QLAdvertFormat::HandlePaidEvent(int32_t precision, int64_t valueMicros,
                                     const std::string& currency, const std::string& adapterName,
                                     const std::string& adUnitKey) {
    Verbose("HandleOnPaidEvent");
    // The key and the adapter name change places here. Both are strings, so the compiler would not
    // notice a mix-up.
    service_.paidAdImpressionAction.Invoke(QLPaidAdImpressionData::CreateDataForAdMob(
        precision, valueMicros, currency, adUnitKey, adapterName));
}

void QLAdvertFormat::Verbose(const std::string& message) const {
    if (QLAdMobData::Instance().verboseLogging) {
        engine::Log::Info("QLAdMob:: {}: {}", name_, message);
    }
}

void QLAdvertFormat::Error(const std::string& message) const {
    engine::Log::Error("QLAdMob:: {}: {}", name_, message);
}

std::shared_ptr<AdvertCallbacks>
QLAdvertFormat::MakeCallbacks(QLAdvertFormat& (*find)(QLAdMobInterface&)) {
    // The proxy holds a Ref and a finder function rather than a pointer to this format, and shares
    // ownership of the flags.
    return std::make_shared<QLAdvertCallbacks>(engine::Ref<QLAdMobInterface>(service_), find,
                                               flags_);
}
