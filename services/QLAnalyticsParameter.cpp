/*
 * Builds parameters so that each constructor sets the type tag and the one value field that
 * belongs to it, leaving the others at their defaults.
 */
#include "services/QLAnalyticsParameter.h"

QLAnalyticsParameter::QLAnalyticsParameter(std::string name, std::string value)
    : parameterName(std::move(name))
    , valueType(ParamValueType::String)
    , parameterValueString(std::move(value)) {}

// Null becomes empty text. The explicit std::string selects the text constructor; a bare pointer
// would select this one again.
QLAnalyticsParameter::QLAnalyticsParameter(std::string name, const char* value)
    : QLAnalyticsParameter(std::move(name), std::string(value ? value : "")) {}

QLAnalyticsParameter::QLAnalyticsParameter(std::string name, int64_t value)
    : parameterName(std::move(name))
    , valueType(ParamValueType::Long)
    , parameterValueLong(value) {}

QLAnalyticsParameter::QLAnalyticsParameter(std::string name, double value)
    : parameterName(std::move(name))
    , valueType(ParamValueType::Double)
    , parameterValueDouble(value) {}
