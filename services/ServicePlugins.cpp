/*
 * Replaces all three plug-ins together; a null argument clears the one installed before.
 */
#include "services/ServicePlugins.h"

void ServicePlugins::Install(std::shared_ptr<AnalyticsPlugin> analytics,
                             std::shared_ptr<AttributionPlugin> attribution,
                             std::shared_ptr<NativePlugin> native) {
    analytics_ = std::move(analytics);
    attribution_ = std::move(attribution);
    native_ = std::move(native);
}
