#include "services/InternetReachability.h"

#include "services/PlatformPlugins.h"

bool InternetReachability::IsReachable() {
    const auto plugin = PlatformPlugins::Reachability();
    return plugin && plugin->InternetReachable();
}
