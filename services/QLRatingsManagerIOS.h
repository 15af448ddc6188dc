/*
 * Ratings manager whose version is an empty text, not an exception, and whose mail link does
 * nothing.
 */
#pragma once
#include "services/QLRatingsManager.h"

class QLRatingsManagerIOS : public QLRatingsManager {
public:
    std::string GetVersion() override { return {}; }
    void OpenEmail(const std::string& /*sendTo*/, const std::string& /*subject*/,
                   const std::string& /*contents*/) override {}
};
