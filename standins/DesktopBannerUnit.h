#pragma once
// The desktop's banner: a placeholder strip across the foot of the window.
#include "standins/DesktopAdvertLoad.h"

class DesktopBannerUnit final : public BannerAdvertUnit {
public:
    DesktopBannerUnit(std::shared_ptr<DesktopAdvertContext> context,
                      std::shared_ptr<AdvertCallbacks> callbacks);

    void Create(const std::string& adUnitKey) override;
    void Show() override;
    void Hide() override;
    void ReShowBanner() override;
    int32_t GetHeightInPixels() override;
    int32_t GetWidthInPixels() override;
    // The desktop's banner always stands at the foot of the window.
    void SetPosition(QLBannerAdPosition /*position*/) override {}
    void SetPosition(int32_t /*x*/, int32_t /*y*/) override {}
    void Destroy() override;

private:
    DesktopAdvertLoad load_;
    bool showing_ = false;
};
