#pragma once
// One paid advert impression, as the advertising service reports it; forwarded to analytics and
// attribution.
#include <cstdint>
#include <string>

class QLPaidAdImpressionData {
public:
    enum class MediatorPlugin : int32_t { AdMob = 0, AppLovinMax = 1, UnityLevelPlay = 2 };

    static constexpr double kMicrosPerUnit = 1'000'000.0;

    // The form every impression of this game takes: value = valueMicros / 1,000,000.
    static QLPaidAdImpressionData CreateDataForAdMob(int32_t precision, int64_t valueMicros,
                                                     std::string currency, std::string adUnitId,
                                                     std::string adSource);
    // The other mediators' form: precision from its name, currency "USD".
    static QLPaidAdImpressionData CreateDataForMediator(MediatorPlugin mediator,
                                                        std::string precisionName, double value,
                                                        std::string adUnitId, std::string adSource);
    static int32_t PrecisionFromName(const std::string& name);
    static const char* ToString(MediatorPlugin mediator);

    MediatorPlugin mediatorPlugin = MediatorPlugin::AdMob;
    int32_t precision = 0;
    int64_t valueMicros = 0;
    double value = 0;
    std::string currency;
    std::string adUnitId;
    std::string adSource;
    std::string precisionString;
    std::string creativeId;
    std::string placementId;
    std::string formatId;
    std::string countryCode;
    std::string networkPlacement;
};
