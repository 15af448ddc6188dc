#pragma once
// One mediation network: constructing it initialises the network, SetConsent hands it the user's
// current consent.
class QLAdMobIMediationUnit {
public:
    QLAdMobIMediationUnit() = default;
    QLAdMobIMediationUnit(const QLAdMobIMediationUnit&) = delete;
    QLAdMobIMediationUnit& operator=(const QLAdMobIMediationUnit&) = delete;
    virtual ~QLAdMobIMediationUnit() = default;

    virtual void SetConsent() = 0;
};
