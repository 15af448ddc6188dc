/*
 * Ratings manager that changes only how a rating request is handled.
 */
#pragma once
#include "services/QLRatingsManager.h"

class QLRatingsManagerEditor : public QLRatingsManager {
public:
    void AskToRate() override;
};
