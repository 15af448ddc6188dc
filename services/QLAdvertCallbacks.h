#pragma once
// The platform's callback proxy of one advert format: it writes the format's flags at once and
// hands the rest to the main thread, where the format is found again through a checked reference
// to the advertising service.
#include "engine/scene/Tracked.h"
#include "services/AdvertPlugin.h"
#include "services/QLAdvertFlags.h"

#include <memory>

class QLAdMobInterface;
class QLAdvertFormat;

class QLAdvertCallbacks final : public AdvertCallbacks {
public:
    using Format = QLAdvertFormat& (*)(QLAdMobInterface& service);

    QLAdvertCallbacks(engine::Ref<QLAdMobInterface> service, Format format,
                      std::shared_ptr<QLAdvertFlags> flags);

    void OnLoaded() override;
    void OnFailedToLoad(int32_t code, const std::string& message) override;
    void OnOpened() override;
    void OnClosed() override;
    void OnImpression() override {}
    void OnFailedToShow(int32_t code, const std::string& reason) override;
    void OnComplete() override;
    void OnPaidEvent(int32_t precision, int64_t valueMicros, const std::string& currency,
                     const std::string& adapterName, const std::string& adUnitKey) override;

private:
    template <class F> void Post(F&& work);

    engine::Ref<QLAdMobInterface> service_;
    Format format_;
    std::shared_ptr<QLAdvertFlags> flags_;
};
