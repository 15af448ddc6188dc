#pragma once
// An analytics event logged before the service was set up, kept with the overload that logged it
// so that it is replayed the same way.
#include "services/QLAnalyticsParameter.h"

#include <cstdint>
#include <string>
#include <vector>

class AnalyticsEvent {
public:
    enum class Kind : int32_t { Text = 0, Long = 1, Double = 2, Parameters = 3, CategoryOnly = 4 };

    static AnalyticsEvent Text(std::string category, std::string parameterName, std::string value);
    static AnalyticsEvent Long(std::string category, std::string parameterName, int64_t value);
    static AnalyticsEvent Double(std::string category, std::string parameterName, double value);
    static AnalyticsEvent Parameters(std::string category,
                                     std::vector<QLAnalyticsParameter> parameters);
    static AnalyticsEvent CategoryOnly(std::string category);

    Kind kind = Kind::CategoryOnly;
    std::string category;
    std::string parameterName;
    std::string textValue;
    int64_t longValue = 0;
    double doubleValue = 0;
    std::vector<QLAnalyticsParameter> parameters;
};
