#pragma once
// One named parameter of an analytics event: text, a 64-bit integer or a double.
//
//     QLAnalyticsParameter("level", 3), QLAnalyticsParameter("event", name)
#include <concepts>
#include <cstdint>
#include <string>
#include <type_traits>

enum class ParamValueType : int32_t { String = 0, Long = 1, Double = 2 };

class QLAnalyticsParameter {
public:
    QLAnalyticsParameter(std::string name, std::string value);
    QLAnalyticsParameter(std::string name, const char* value);
    QLAnalyticsParameter(std::string name, int64_t value);
    QLAnalyticsParameter(std::string name, double value);
    // Any other whole number is a Long, so that an int or a size_t needs no cast.
    template <std::integral T>
        requires(!std::is_same_v<T, bool> && !std::is_same_v<T, int64_t>)
    QLAnalyticsParameter(std::string name, T value)
        : QLAnalyticsParameter(std::move(name), static_cast<int64_t>(value)) {}

    bool operator==(const QLAnalyticsParameter&) const = default;

    std::string parameterName;
    ParamValueType valueType = ParamValueType::String;
    std::string parameterValueString;
    int64_t parameterValueLong = 0;
    double parameterValueDouble = 0;
};
