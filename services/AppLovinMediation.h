/*
 * Names its network to the shared options base and adds nothing else.
 */
#pragma once
#include "services/QLMediationOptionsUnit.h"

class AppLovinMediation : public QLMediationOptionsUnit {
public:
    static constexpr const char* kNetwork = "AppLovin";

    AppLovinMediation()
        : QLMediationOptionsUnit(kNetwork) {}
};
