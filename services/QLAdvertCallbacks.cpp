#include "services/QLAdvertCallbacks.h"

#include "services/QLAdMobInterface.h"
#include "services/QLAdvertFormat.h"
#include "services/RuntimeUtility.h"

QLAdvertCallbacks::QLAdvertCallbacks(engine::Ref<QLAdMobInterface> service, Format format,
                                     std::shared_ptr<QLAdvertFlags> flags)
    : service_(service)
    , format_(format)
    , flags_(std::move(flags)) {}

template <class F> void QLAdvertCallbacks::Post(F&& work) {
    RuntimeUtility::AddThreadSafeAction(
        [service = service_, format = format_, work = std::forward<F>(work)] {
            if (QLAdMobInterface* live = service.Get()) {
                work(format(*live));
            }
        });
}

void QLAdvertCallbacks::OnLoaded() {
    flags_->loaded = true;
    Post([](QLAdvertFormat& f) { f.HandleLoaded(); });
}

void QLAdvertCallbacks::OnFailedToLoad(int32_t code, const std::string& message) {
    flags_->loaded = false;
    Post([code, message](QLAdvertFormat& f) { f.HandleFailedToLoad(code, message); });
}

void QLAdvertCallbacks::OnOpened() {
    flags_->open = true;
    Post([](QLAdvertFormat& f) { f.HandleOpened(); });
}

void QLAdvertCallbacks::OnClosed() {
    flags_->open = false;
    Post([](QLAdvertFormat& f) { f.HandleClosed(); });
}

void QLAdvertCallbacks::OnFailedToShow(int32_t code, const std::string& reason) {
    flags_->open = false;
    Post([code, reason](QLAdvertFormat& f) { f.HandleFailedToShow(code, reason); });
}

void QLAdvertCallbacks::OnComplete() {
    Post([](QLAdvertFormat& f) { f.HandleComplete(); });
}

void QLAdvertCallbacks::OnPaidEvent(int32_t precision, int64_t valueMicros,
                                    const std::string& currency, const std::string& adapterName,
                                    const std::string& adUnitKey) {
    Post([=](QLAdvertFormat& f) {
        f.HandlePaidEvent(precision, valueMicros, currency, adapterName, adUnitKey);
    });
}
