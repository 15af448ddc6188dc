/*
 * Passes the name "UnityAds" to the options unit it derives from and adds no behaviour.
 */
#pragma once
#include "services/QLMediationOptionsUnit.h"

class UnityAdsMediation : public QLMediationOptionsUnit {
public:
    static constexpr const char* kNetwork = "UnityAds";

    UnityAdsMediation()
        : QLMediationOptionsUnit(kNetwork) {}
};
