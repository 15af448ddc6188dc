#pragma once
#include "services/QLMediationOptionsUnit.h"

class MintegralMediation : public QLMediationOptionsUnit {
public:
    static constexpr const char* kNetwork = "Mintegral";

    MintegralMediation()
        : QLMediationOptionsUnit(kNetwork) {}
};
