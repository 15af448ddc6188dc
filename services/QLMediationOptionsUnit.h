#pragma once
// A mediation network reached through the advertising plug-in's options object of that network.
// Without a plug-in there is nothing to initialise and consent goes nowhere.
#include "services/AdvertPlugin.h"
#include "services/QLAdMobIMediationUnit.h"

#include <memory>
#include <string>

class QLMediationOptionsUnit : public QLAdMobIMediationUnit {
public:
    explicit QLMediationOptionsUnit(const std::string& network);

    void SetConsent() override;
    const std::string& Network() const { return network_; }

private:
    std::string network_;
    std::unique_ptr<MediationOptions> options_;
};
