/*
 * Packs a logged event into one record that can be kept and replayed. Each factory sets `kind`
 * together with the fields that belong to it and leaves the others at their defaults. A reader
 * must therefore look at `kind` first: a `longValue` of 0 may be a logged zero or just an unused
 * field.
 */
#include "services/AnalyticsEvent.h"

// The strings are taken by value and moved in, so the event owns them and can outlive the
// caller's.
AnalyticsEvent AnalyticsEvent::Text(std::string category, std::string parameterName,
                                    std::string value) {
    AnalyticsEvent event;
    event.kind = Kind::Text;
    event.category = std::move(category);
    event.parameterName = std::move(parameterName);
    event.textValue = std::move(value);
    return event;
}

AnalyticsEvent AnalyticsEvent::Long(std::string category, std::string parameterName,
                                    int64_t value) {
    AnalyticsEvent event;
    event.kind = Kind::Long;
    event.category = std::move(category);
    event.parameterName = std::move(parameterName);
    event.longValue = value;
    return event;
}

AnalyticsEvent AnalyticsEvent::Double(std::string category, std::string parameterName,
                                      double value) {
    AnalyticsEvent event;
    event.kind = Kind::Double;
    event.category = std::move(category);
    event.parameterName = std::move(parameterName);
    event.doubleValue = value;
    return event;
}

// The list keeps the caller's order; `parameterName` stays empty for this kind.
AnalyticsEvent AnalyticsEvent::Parameters(std::string category,
                                          std::vector<QLAnalyticsParameter> parameters) {
    AnalyticsEvent event;
    event.kind = Kind::Parameters;
    event.category = std::move(category);
    event.parameters = std::move(parameters);
    return event;
}

AnalyticsEvent AnalyticsEvent::CategoryOnly(std::string category) {
    AnalyticsEvent event;
    event.kind = Kind::CategoryOnly;
    event.category = std::move(category);
    return event;
}
