#pragma once
// The desktop's interstitial or rewarded video: a placeholder over the whole window. It loads
// the next advert itself once one has closed, and answers a show without an advert with a
// failure to show.
#include "standins/DesktopAdvertLoad.h"

class DesktopFullscreenUnit final : public FullscreenAdvertUnit {
public:
    enum class Kind { Interstitial, Rewarded };

    DesktopFullscreenUnit(Kind kind, std::shared_ptr<DesktopAdvertContext> context,
                          std::shared_ptr<AdvertCallbacks> callbacks);

    void Create(const std::string& adUnitKey) override;
    bool IsReady() override;
    void Show() override;

private:
    Kind kind_;
    // Shared with the overlay's callbacks, which may outlive the unit.
    DesktopAdvertLoad load_;
};
