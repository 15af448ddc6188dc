/*
 * Takes all its behaviour from the base, throwing GetVersion() included.
 */
#pragma once
#include "services/QLRatingsManager.h"

class QLRatingsManagerWeb : public QLRatingsManager {};
