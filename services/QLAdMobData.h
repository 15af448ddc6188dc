#pragma once
// Settings record "AdMobSettings": the advertising service's application ids, advert-unit keys
// per store, formats in use and banner layout.
#include "services/SettingsFields.h"

#include <cstdint>
#include <string>
#include <vector>

enum class QLBannerAdPosition : int32_t {
    Custom = -1,
    Top = 0,
    Bottom = 1,
    TopLeft = 2,
    TopRight = 3,
    BottomLeft = 4,
    BottomRight = 5,
    Center = 6
};

enum class QLBannerAdOrientation : int32_t { Portrait = 0, Landscape = 1 };

class QLAdMobData {
public:
    static constexpr const char* kRecordName = "AdMobSettings";
    static constexpr int32_t kDefaultBannerWidth = 320;

    static const QLAdMobData& Instance();
    void Describe(SettingsFields& fields);

    std::string appIdAndroid;
    std::string appIdIos;
    std::string appIdAmazon;
    std::string bannerKeyAndroid;
    std::string bannerKeyIos;
    std::string bannerKeyAmazon;
    std::string interstitialKeyAndroid;
    std::string interstitialKeyIos;
    std::string interstitialKeyAmazon;
    std::string rewardedKeyAndroid;
    std::string rewardedKeyIos;
    std::string rewardedKeyAmazon;
    // The ad network's published test ids, used while useTestAds is set.
    std::string appIdTest;
    std::string bannerKeyTest;
    std::string interstitialKeyTest;
    std::string rewardedKeyTest;
    bool useBannerAdverts = true;
    bool useInterstitialAdverts = true;
    bool useRewardedAdverts = true;
    bool verboseLogging = false;
    bool useFullWidthBanners = true;
    bool useTestAds = true;
    bool useAmazonKeys = false;
    int32_t customBannerWidthInPixels = kDefaultBannerWidth;
    QLBannerAdPosition bannerAdPosition = QLBannerAdPosition::Bottom;
    QLBannerAdOrientation bannerAdOrientation = QLBannerAdOrientation::Portrait;
    std::vector<std::string> testDeviceIds;

private:
    void DescribeKeys(SettingsFields& fields);
    void DescribeFormats(SettingsFields& fields);
};
