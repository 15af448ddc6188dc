#pragma once
// The full-screen advert between screens. Show raises the advert blocker a frame before the
// advert; closing or failing to show lowers it. A Show while none is ready does nothing. Main
// thread.
#include "engine/scene/Routine.h"
#include "services/QLAdvertFormat.h"

#include <memory>
#include <string>

class QLInterstitial : public QLAdvertFormat {
public:
    explicit QLInterstitial(QLAdMobInterface& service);

    void Bind(AdvertPlugin& plugin) override;
    void Create(const std::string& adUnitKey);

    bool IsReady();
    void Show();
    // From the show until the close or a failure to show.
    bool IsOpen() const { return isOpen_; }

    void HandleLoaded() override;
    void HandleFailedToLoad(int32_t code, const std::string& message) override;
    void HandleOpened() override;
    void HandleClosed() override;
    void HandleFailedToShow(int32_t code, const std::string& reason) override;

private:
    engine::Routine ShowAfterFrame();

    std::unique_ptr<FullscreenAdvertUnit> interstitial_;
    bool isOpen_ = false;
};
