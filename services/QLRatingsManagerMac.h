/*
 * Adds nothing to the base, so GetVersion() still throws here.
 */
#pragma once
#include "services/QLRatingsManager.h"

class QLRatingsManagerMac : public QLRatingsManager {};
