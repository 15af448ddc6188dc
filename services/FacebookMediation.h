/*
 * Another mediation adapter, differing from its siblings in the network name alone.
 */
#pragma once
#include "services/QLMediationOptionsUnit.h"

class FacebookMediation : public QLMediationOptionsUnit {
public:
    static constexpr const char* kNetwork = "FacebookAds";

    FacebookMediation()
        : QLMediationOptionsUnit(kNetwork) {}
};
