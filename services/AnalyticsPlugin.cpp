/*
 * Turns a dependency status into a fixed text.
 */
#include "services/AnalyticsPlugin.h"

const char* ToString(DependencyStatus status) {
    switch (status) {
    case DependencyStatus::Available:
        return "Available";
    case DependencyStatus::UnavailableDisabled:
        return "UnavailableDisabled";
    case DependencyStatus::UnavailableMissing:
        return "UnavailableMissing";
    // Shares the final return with values outside the enum, so the result is never null.
    case DependencyStatus::UnavailableOther:
        break;
    }
    return "UnavailableOther";
}
