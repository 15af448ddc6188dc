#pragma once
// The plug-ins that answer for the outside services on this platform. The program installs them
// once at start; a service without one behaves as a phone whose plug-in is missing. Main thread.
#include "services/AnalyticsPlugin.h"
#include "services/AttributionPlugin.h"
#include "services/NativePlugin.h"

#include <memory>

class ServicePlugins {
public:
    static void Install(std::shared_ptr<AnalyticsPlugin> analytics,
                        std::shared_ptr<AttributionPlugin> attribution,
                        std::shared_ptr<NativePlugin> native);

    static std::shared_ptr<AnalyticsPlugin> Analytics() { return analytics_; }
    static std::shared_ptr<AttributionPlugin> Attribution() { return attribution_; }
    static std::shared_ptr<NativePlugin> Native() { return native_; }

private:
    static inline std::shared_ptr<AnalyticsPlugin> analytics_;
    static inline std::shared_ptr<AttributionPlugin> attribution_;
    static inline std::shared_ptr<NativePlugin> native_;
};
