/*
 * Builds impression records from the two shapes in which advert revenue is reported, so that later
 * code finds both the unit value and the micros filled in. One factory starts from whole micros
 * and divides, the other starts from a decimal value and multiplies. Fields that a factory is not
 * given keep their defaults.
 */
#include "services/QLPaidAdImpressionData.h"

#include <cmath>

QLPaidAdImpressionData QLPaidAdImpressionData::CreateDataForAdMob(int32_t precision,
                                                                  int64_t valueMicros,
                                                                  std::string currency,
                                                                  std::string adUnitId,
                                                                  std::string adSource) {
    QLPaidAdImpressionData data;
    data.mediatorPlugin = MediatorPlugin::AdMob;
    data.precision = precision;
    data.valueMicros = valueMicros;
    // 2,500 micros give 0.0025; the divisor is a double, so the fraction is kept. The currency is
    // the caller's and is not converted.
    data.value = static_cast<double>(valueMicros) / kMicrosPerUnit;
    data.currency = std::move(currency);
    data.adUnitId = std::move(adUnitId);
    data.adSource = std::move(adSource);
    return data;
}

QLPaidAdImpressionData QLPaidAdImpressionData::CreateDataForMediator(MediatorPlugin mediator,
                                                                     std::string precisionName,
                                                                     double value,
                                                                     std::string adUnitId,
                                                                     std::string adSource) {
    QLPaidAdImpressionData data;
    data.mediatorPlugin = mediator;
    // Read before the next line moves the name away; swapping the two would look up a moved-from
    // string.
    data.precision = PrecisionFromName(precisionName);
    data.precisionString = std::move(precisionName);
    data.value = value;
    // Rounded, not cut: 0.0125 gives 12,500 even if the product falls a hair below it.
    data.valueMicros = static_cast<int64_t>(std::llround(value * kMicrosPerUnit));
    data.currency = "USD";
    data.adUnitId = std::move(adUnitId);
    data.adSource = std::move(adSource);
    return data;
}

int32_t QLPaidAdImpressionData::PrecisionFromName(const std::string& name) {
    if (name == "estimated") {
        return 1;
    }
    if (name == "publisher_defined") {
        return 2;
    }
    // An unknown or empty name, or one in other letter case, gives 0.
    return name == "exact" ? 3 : 0;
}

const char* QLPaidAdImpressionData::ToString(MediatorPlugin mediator) {
    switch (mediator) {
    case MediatorPlugin::AppLovinMax:
        return "AppLovinMax";
    case MediatorPlugin::UnityLevelPlay:
        return "UnityLevelPlay";
    case MediatorPlugin::AdMob:
        // Leaves the switch for the shared return below, so a number outside the enum also reads
        // "AdMob" and the result is never null.
        break;
    }
    return "AdMob";
}
