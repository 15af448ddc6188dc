#include "services/QLAdMobData.h"

#include "services/ServiceSettings.h"

#include <array>

namespace {

constexpr std::array<SettingsChoice, 8> kPositions{{{"Custom", -1},
                                                    {"Top", 0},
                                                    {"Bottom", 1},
                                                    {"TopLeft", 2},
                                                    {"TopRight", 3},
                                                    {"BottomLeft", 4},
                                                    {"BottomRight", 5},
                                                    {"Center", 6}}};
constexpr std::array<SettingsChoice, 2> kOrientations{{{"Portrait", 0}, {"Landscape", 1}}};

} // namespace

const QLAdMobData& QLAdMobData::Instance() {
    return ServiceSettings::AdMob();
}

void QLAdMobData::Describe(SettingsFields& fields) {
    DescribeKeys(fields);
    DescribeFormats(fields);
}

void QLAdMobData::DescribeKeys(SettingsFields& fields) {
    fields.Secret("appIdAndroid", appIdAndroid);
    fields.Secret("appIdIos", appIdIos);
    fields.Secret("appIdAmazon", appIdAmazon);
    fields.Secret("bannerKeyAndroid", bannerKeyAndroid);
    fields.Secret("bannerKeyIos", bannerKeyIos);
    fields.Secret("bannerKeyAmazon", bannerKeyAmazon);
    fields.Secret("interstitialKeyAndroid", interstitialKeyAndroid);
    fields.Secret("interstitialKeyIos", interstitialKeyIos);
    fields.Secret("interstitialKeyAmazon", interstitialKeyAmazon);
    fields.Secret("rewardedKeyAndroid", rewardedKeyAndroid);
    fields.Secret("rewardedKeyIos", rewardedKeyIos);
    fields.Secret("rewardedKeyAmazon", rewardedKeyAmazon);
    fields.Text("appIdTest", appIdTest);
    fields.Text("bannerKeyTest", bannerKeyTest);
    fields.Text("interstitialKeyTest", interstitialKeyTest);
    fields.Text("rewardedKeyTest", rewardedKeyTest);
}

void QLAdMobData::DescribeFormats(SettingsFields& fields) {
    fields.Flag("useBannerAdverts", useBannerAdverts);
    fields.Flag("useInterstitialAdverts", useInterstitialAdverts);
    fields.Flag("useRewardedAdverts", useRewardedAdverts);
    fields.Flag("verboseLogging", verboseLogging);
    fields.Flag("useFullWidthBanners", useFullWidthBanners);
    fields.Flag("useTestAds", useTestAds);
    fields.Flag("useAmazonKeys", useAmazonKeys);
    fields.Integer("customBannerWidthInPixels", customBannerWidthInPixels);
    fields.Choice("bannerAdPosition", bannerAdPosition, kPositions);
    fields.Choice("bannerAdOrientation", bannerAdOrientation, kOrientations);
    fields.TextList("testDeviceIds", testDeviceIds);
}
