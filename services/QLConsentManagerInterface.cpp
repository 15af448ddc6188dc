/*
 * Supplies the answers of a service without a form that need more than a constant: it ends the
 * wait for a form and fills both consent strings with the error text.
 */
#include "services/QLConsentManagerInterface.h"

#include "services/QLConsentManagement.h"

void QLConsentManagerInterface::ShowConsentForm() {
    QLConsentManagement::SetConsentFormShowing(false);
}

void QLConsentManagerInterface::GetConsentStrings(std::string& consentString,
                                                  std::string& additionalString) {
    consentString = kNoConsentString;
    additionalString = kNoConsentString;
}
